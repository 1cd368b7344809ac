-- User database QuelvaMod.mdb: the user's settings, presenters, taxpayers, declarations and
-- their parties. It is shipped empty but for its one row of settings.
--
-- Declared types are read back as the engine's field types: SMALLINT 16-bit integer,
-- INTEGER 32-bit integer (a counter when it is the key), DOUBLE and SINGLE floating point,
-- TEXT(n) text. Text columns compare without regard to case (COLLATE NOCASE, which the
-- program replaces by its Spanish order when it opens the file). No index holds that order,
-- since other tools that write the file have their own: the one index on a text column, on
-- the taxpayer's identity number (looked up at every save and import), is in the exact
-- binary order, the same for every tool. The number keys that screens look rows up by are
-- indexed too: the declarations of a presenter, and the parties of a taxpayer.
--
-- The server declares each of these columns in its column tables (Servidor/Columnas.h), which a
-- test holds equal to this file. The version of those tables the file records, so that the
-- program's upgrade at start-up finds it up to date, is written by the build from the tables
-- (datos/VersionTablas.cpp), never here.

CREATE TABLE T00_GENERAL (
    T00_ActOnline  SMALLINT NOT NULL DEFAULT -1,
    T00_Idioma     TEXT(9) COLLATE NOCASE DEFAULT '',
    T00_CarpetaPdf LONGTEXT DEFAULT ''
);
INSERT INTO T00_GENERAL (T00_ActOnline, T00_Idioma) VALUES (-1, 'C');

CREATE TABLE T01_PRESENTADORES (
    T01_CSPR        INTEGER PRIMARY KEY AUTOINCREMENT,
    T01_DNIP        TEXT(9)  COLLATE NOCASE,
    T01_NOMBREP     TEXT(40) COLLATE NOCASE,
    T01_VIAP        TEXT(2)  COLLATE NOCASE,
    T01_DOMICILIOP  TEXT(20) COLLATE NOCASE,
    T01_NUMEROP     INTEGER,
    T01_LETRAP      TEXT(2)  COLLATE NOCASE,
    T01_ESCALERAP   TEXT(2)  COLLATE NOCASE,
    T01_PISOP       TEXT(2)  COLLATE NOCASE,
    T01_MANOP       TEXT(3)  COLLATE NOCASE,
    T01_CODPROVP    SMALLINT,
    T01_CODPOSP     INTEGER,
    T01_CODMUNP     SMALLINT,
    T01_NOMMUNP     TEXT(25) COLLATE NOCASE,
    T01_TELEFONOP   INTEGER
);

CREATE TABLE T02_CONTRIBUYENTES (
    T02_CSCO        INTEGER PRIMARY KEY AUTOINCREMENT,
    T02_TIPODNI     TEXT(1)  COLLATE NOCASE,
    T02_DNIC        TEXT(9)  COLLATE NOCASE,
    T02_NOMBREC     TEXT(40) COLLATE NOCASE,
    T02_VIAC        TEXT(2)  COLLATE NOCASE,
    T02_DOMICILIOC  TEXT(20) COLLATE NOCASE,
    T02_NUMEROC     INTEGER,
    T02_LETRAC      TEXT(2)  COLLATE NOCASE,
    T02_ESCALERAC   TEXT(2)  COLLATE NOCASE,
    T02_PISOC       TEXT(2)  COLLATE NOCASE,
    T02_MANOC       TEXT(3)  COLLATE NOCASE,
    T02_TIPODOMI    TEXT(1)  COLLATE NOCASE,
    T02_PAIS        TEXT(20) COLLATE NOCASE,
    T02_CODPROVC    SMALLINT,
    T02_NOMPROVC    TEXT(20) COLLATE NOCASE,
    T02_CODPOSC     INTEGER,
    T02_CODMUNC     SMALLINT,
    T02_NOMMUNC     TEXT(25) COLLATE NOCASE,
    T02_NUMSP       DOUBLE,
    T02_NUMTR       DOUBLE
);

CREATE INDEX IX_T02_DNIC ON T02_CONTRIBUYENTES (T02_DNIC COLLATE BINARY);

CREATE TABLE T03_COMUNDECLA (
    T03_CSDE        INTEGER PRIMARY KEY AUTOINCREMENT,
    T03_REFERENCIA  TEXT(10) COLLATE NOCASE,
    T03_CSPR        INTEGER,
    T03_MODELO      TEXT(3)  COLLATE NOCASE,
    T03_DNISP       TEXT(9)  COLLATE NOCASE,
    T03_NOMBRESP    TEXT(40) COLLATE NOCASE,
    T03_FECHADT     INTEGER,
    T03_TOTAL       DOUBLE,
    T03_MONEDA      TEXT(1)  COLLATE NOCASE
);

CREATE INDEX IX_T03_CSPR ON T03_COMUNDECLA (T03_CSPR);

CREATE TABLE T04_60XDECLA (
    T04_CSDE            INTEGER NOT NULL PRIMARY KEY,
    T04_CODCON          TEXT(3)   COLLATE NOCASE,
    T04_TIPODOC         TEXT(1)   COLLATE NOCASE,
    T04_NOTFED          TEXT(40)  COLLATE NOCASE,
    T04_NUMPRO          TEXT(8)   COLLATE NOCASE,
    T04_IDENTIFICACION  TEXT(100) COLLATE NOCASE,
    T04_CODPROV         SMALLINT,
    T04_CODMUN          SMALLINT,
    T04_REFCAT1         TEXT(7)   COLLATE NOCASE,
    T04_RECIBI1         TEXT(8)   COLLATE NOCASE,
    T04_REFCAT2         TEXT(7)   COLLATE NOCASE,
    T04_RECIBI2         TEXT(8)   COLLATE NOCASE,
    T04_REFCAT3         TEXT(7)   COLLATE NOCASE,
    T04_RECIBI3         TEXT(8)   COLLATE NOCASE,
    T04_VALORD          DOUBLE,
    T04_EXENTO          TEXT(1)   COLLATE NOCASE,
    T04_NOSUJETO        TEXT(1)   COLLATE NOCASE,
    T04_BENEFICIO       TEXT(30)  COLLATE NOCASE,
    T04_BASEI           DOUBLE,
    T04_PORRED          SINGLE,
    T04_IMPRED          DOUBLE,
    T04_BASEL           DOUBLE,
    T04_TIPOIMP         SINGLE,
    T04_CUOTA           DOUBLE,
    T04_PORBON          SINGLE,
    T04_IMPBON          DOUBLE
);

CREATE TABLE T05_620DECLA (
    T05_CSDE        INTEGER NOT NULL PRIMARY KEY,
    T05_MARCA       TEXT(30) COLLATE NOCASE,
    T05_POTENCIA    DOUBLE,
    T05_GASOLINA    TEXT(1)  COLLATE NOCASE,
    T05_DIESEL      TEXT(1)  COLLATE NOCASE,
    T05_CILINDRADA  SMALLINT,
    T05_NBASTIDOR   TEXT(20) COLLATE NOCASE,
    T05_NMATRICULA  TEXT(11) COLLATE NOCASE,
    T05_FECHAM      INTEGER,
    T05_ANOS        SMALLINT,
    T05_PRECIOCV    DOUBLE,
    T05_EXENTO      TEXT(1)  COLLATE NOCASE,
    T05_BASEI       DOUBLE,
    T05_TIPOIMP     DOUBLE
);

-- The role is part of the key; its key entry compares bytes, so the key does not depend on
-- the order the program gives text columns (the role is always "S" or "T").
CREATE TABLE T06_TERCEROS (
    T06_CSDE        INTEGER NOT NULL,
    T06_CLAVEST     TEXT(1)  NOT NULL COLLATE NOCASE,
    T06_CST         INTEGER NOT NULL,
    T06_CSCO        INTEGER,
    T06_TIPODNI     TEXT(1)  COLLATE NOCASE,
    T06_DNIT        TEXT(9)  COLLATE NOCASE,
    T06_NOMBRET     TEXT(40) COLLATE NOCASE,
    T06_VIAT        TEXT(2)  COLLATE NOCASE,
    T06_DOMICILIOT  TEXT(20) COLLATE NOCASE,
    T06_NUMEROT     INTEGER,
    T06_LETRAT      TEXT(2)  COLLATE NOCASE,
    T06_ESCALERAT   TEXT(2)  COLLATE NOCASE,
    T06_PISOT       TEXT(2)  COLLATE NOCASE,
    T06_MANOT       TEXT(3)  COLLATE NOCASE,
    T06_TIPODOMI    TEXT(1)  COLLATE NOCASE,
    T06_PAIS        TEXT(20) COLLATE NOCASE,
    T06_CODPROVT    SMALLINT,
    T06_NOMPROVT    TEXT(20) COLLATE NOCASE,
    T06_CODPOST     INTEGER,
    T06_CODMUN      SMALLINT,
    T06_NOMMUN      TEXT(25) COLLATE NOCASE,
    T06_PPARTI      SINGLE,
    PRIMARY KEY (T06_CSDE, T06_CLAVEST COLLATE BINARY, T06_CST)
);

CREATE INDEX IX_T06_CSCO ON T06_TERCEROS (T06_CSCO);
