-- Reference database QuelvaLec.mdb: provinces, municipalities of the home province, street
-- types, the program's settings and the catalogue of tax concepts. The program only reads it.
--
-- Declared types are read back as the engine's field types: SMALLINT 16-bit integer,
-- INTEGER 32-bit integer, DOUBLE floating point, TEXT(n) text. Text columns compare without
-- regard to case and carry no index, as in the user database (see Servidor/Columnas.h).

CREATE TABLE T07_PROVINCIAS (
    T07_PRO_ID   SMALLINT NOT NULL PRIMARY KEY,
    T07_PRO_CAS  TEXT(30) COLLATE NOCASE,
    T07_PRO_EUS  TEXT(30) COLLATE NOCASE
);

CREATE TABLE T08_MUNICIPIOS (
    T08_CODMUN   SMALLINT NOT NULL PRIMARY KEY,
    T08_NOMMUN   TEXT(25) COLLATE NOCASE
);

CREATE TABLE T09_SIGLASVIA (
    T09_CODIGO   TEXT(2)  NOT NULL COLLATE NOCASE,
    T09_CAS      TEXT(20) COLLATE NOCASE,
    T09_EUS      TEXT(20) COLLATE NOCASE
);

CREATE TABLE T10_GENERAL (
    T10_FECMIN      INTEGER,
    T10_FECMAX      INTEGER,
    T10_URLAct      TEXT(255) COLLATE NOCASE,
    T10_BACKUP_TVC  TEXT(50)  COLLATE NOCASE
);

-- One row per concept and version of the catalogue (T11_FECHA, yyyymmdd, the date from which
-- the version applies). The descriptions end in a five-character code part "(ext)" that the
-- concept lists cut away; both languages of a concept have the same length, so one cut serves
-- both (see 06_conceptos.sql).
CREATE TABLE T11_CONCEPTOS (
    T11_MODELO     TEXT(3)   NOT NULL COLLATE NOCASE,
    T11_FECHA      INTEGER   NOT NULL,
    T11_CODIGO     TEXT(3)   NOT NULL COLLATE NOCASE,
    T11_ORDEN      SMALLINT,
    T11_DESCC      TEXT(120) COLLATE NOCASE,
    T11_DESCE      TEXT(120) COLLATE NOCASE,
    T11_CODEXT     TEXT(3)   COLLATE NOCASE,
    T11_SUJETOP    TEXT(1)   COLLATE NOCASE,
    T11_TRANSMI    TEXT(1)   COLLATE NOCASE,
    T11_TIPODOC    TEXT(1)   COLLATE NOCASE,
    T11_PROVINCIA  TEXT(1)   COLLATE NOCASE,
    T11_REFCAT     TEXT(1)   COLLATE NOCASE,
    T11_VALORD     TEXT(1)   COLLATE NOCASE,
    T11_EXENTO     TEXT(1)   COLLATE NOCASE,
    T11_TIPOIMP    DOUBLE
);
