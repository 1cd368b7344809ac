-- Catalogue of tax concepts of the models 60T (onerous transfers), 60A (documented legal acts)
-- and 60S (company operations), in three versions: from 1 January 1998, from 1 January 2002
-- (the change to the euro) and from 1 January 2009.
--
-- Rule codes of a concept:
--   sujetop   subjects liable: 1 exactly one, 2 two or more, 3 at least one
--   transmi   transferors: 0 none, 1 exactly one, 2 two or more, 3 at least one, 4 no rule
--   tipodoc   document: 1 public (notarial), 2 private, 0 the user chooses
--   provincia 0 no province or municipality, 1 the property lies in the home province
--   refcat    cadastral references: 0 not asked for, 1 asked for
--   valord    declared value: 0 not asked for, 1 asked for, 2 asked for (value of a right)
--   exento    1 always exempt, '' the user may mark it exempt or not subject, 0 neither
--   tipoimp   rate in percent; 99.01 the tax follows the fixed scale, 99.02 the user picks
--             the rate from the list of rates of the version
-- A concept has a rate for each version it belongs to, NULL where it does not.
--
-- A description is the text of the concept followed by the five-character code part
-- "(ext)", which the concept lists replace by "-ext-". Both languages of a concept are
-- padded with blanks to one length, because the lists cut the description of either
-- language at the length of the Spanish one.

CREATE TEMP TABLE concepto (
    modelo TEXT, codigo TEXT, codext TEXT, orden INTEGER,
    sujetop TEXT, transmi TEXT, tipodoc TEXT, provincia TEXT, refcat TEXT, valord TEXT,
    exento TEXT, t1998 REAL, t2002 REAL, t2009 REAL,
    cas TEXT, eus TEXT
);

INSERT INTO concepto VALUES
-- model  code   ext  ord suj tra doc pro cat val exe  1998   2002   2009
  ('60T', 'TIU', '101', 1, '3','3','0','1','1','1','',   6,     6,     7,
   'Transmisión onerosa de inmuebles urbanos',
   'Hiri-ondasun higiezinen kostu bidezko eskualdaketa'),
  ('60T', 'TIR', '102', 2, '3','3','0','1','1','1','',   6,     6,     7,
   'Transmisión onerosa de inmuebles rústicos',
   'Landa-ondasun higiezinen kostu bidezko eskualdaketa'),
  ('60T', 'VPO', '103', 3, '3','3','1','1','1','1','',   2,     2,     2,
   'Transmisión de viviendas de protección oficial',
   'Babes ofizialeko etxebizitzen eskualdaketa'),
  ('60T', 'TUA', '104', 4, '3','3','1','1','1','1','',   NULL,  4,     4,
   'Vivienda usada destinada a residencia habitual',
   'Ohiko egoitzatzat erabilitako etxebizitza'),
  ('60T', 'TUB', '105', 5, '3','3','1','1','1','1','',   NULL,  6,     7,
   'Vivienda usada con garaje o trastero anejos',
   'Etxebizitza erabilia garaje edo trastelekuarekin'),
  ('60T', 'PER', '106', 6, '2','2','1','1','1','1','',   6,     6,     7,
   'Permuta de bienes inmuebles',
   'Ondasun higiezinen trukea'),
  ('60T', 'TMU', '107', 7, '1','1','0','0','0','1','',   4,     4,     4,
   'Transmisión de bienes muebles y semovientes',
   'Ondasun higigarrien eta abereen eskualdaketa'),
  ('60T', 'ARR', '108', 8, '3','1','2','1','1','0','0',  99.01, 99.01, 99.01,
   'Arrendamiento de fincas urbanas',
   'Hiri-finken errentamendua'),
  ('60T', 'FPG', '109', 9, '3','3','1','1','1','2','',   1,     1,     1,
   'Fianzas, pensiones y derechos de garantía',
   'Fidantzak, pentsioak eta berme-eskubideak'),
  ('60T', 'CAD', '110', 10, '1','0','2','1','0','2','',  4,     4,     4,
   'Concesiones administrativas',
   'Administrazio-emakidak'),
  ('60T', 'PG0', '111', 11, '3','4','0','0','0','1','0', 1,     1,     1,
   'Préstamos simples o con garantía personal',
   'Mailegu soilak edo berme pertsonaldunak'),
  ('60T', 'PG1', '112', 12, '3','4','1','1','1','1','0', 1,     1,     1,
   'Préstamos con garantía hipotecaria o prendaria',
   'Hipoteka- edo bahi-bermedun maileguak'),
  ('60T', 'TP0', '113', 13, '3','3','0','0','0','1','',  99.02, 99.02, 99.02,
   'Otras transmisiones patrimoniales onerosas',
   'Kostu bidezko beste ondare-eskualdaketa batzuk'),
  ('60T', 'EXT', '114', 14, '3','4','0','0','0','0','1', 0,     0,     0,
   'Transmisiones exentas',
   'Salbuetsitako eskualdaketak'),

  ('60A', 'ONU', '201', 1, '3','0','1','1','1','1','',   0.5,   0.5,   0.5,
   'Escrituras de declaración de obra nueva',
   'Obra berria aitortzeko eskriturak'),
  ('60A', 'DHO', '202', 2, '3','0','1','1','1','1','',   0.5,   0.5,   0.5,
   'Escrituras de división horizontal',
   'Jabetza horizontala eratzeko eskriturak'),
  ('60A', 'HIP', '203', 3, '3','4','1','1','1','1','',   0.5,   0.5,   0.5,
   'Constitución de hipotecas',
   'Hipotekak eratzea'),
  ('60A', 'AGS', '204', 4, '3','0','1','1','1','1','',   0.5,   0.5,   0.5,
   'Agrupación, agregación y segregación de fincas',
   'Finkak elkartu, gehitu eta bereiztea'),
  ('60A', 'DCB', '205', 5, '2','0','1','1','1','1','',   0.5,   0.5,   0.5,
   'Disolución de comunidades de bienes',
   'Ondasun-erkidegoak desegitea'),
  ('60A', 'CAN', '206', 6, '3','4','1','1','1','0','1',  0,     0,     0,
   'Cancelación de hipotecas',
   'Hipotekak ezereztea'),
  ('60A', 'LET', '207', 7, '1','1','2','0','0','0','0',  99.01, 99.01, 99.01,
   'Letras de cambio',
   'Truke-letrak'),
  ('60A', 'ANO', '208', 8, '3','4','2','1','1','2','',   0.5,   0.5,   0.5,
   'Anotaciones preventivas',
   'Aurreneurrizko idatzoharrak'),
  ('60A', 'DNO', '209', 9, '3','4','1','0','0','1','',   99.02, 99.02, NULL,
   'Otros documentos notariales',
   'Notario-agiri gehiago'),

  ('60S', 'CON', '301', 1, '1','0','1','0','0','1','',   1,     1,     1,
   'Constitución de sociedades',
   'Sozietateak eratzea'),
  ('60S', 'AMP', '302', 2, '1','0','1','0','0','1','',   1,     1,     1,
   'Ampliación del capital social',
   'Kapital soziala handitzea'),
  ('60S', 'RED', '303', 3, '3','0','1','0','0','1','',   1,     1,     1,
   'Reducción del capital social',
   'Kapital soziala murriztea'),
  ('60S', 'DIS', '304', 4, '3','4','1','0','0','1','',   1,     1,     1,
   'Disolución de sociedades',
   'Sozietateak desegitea'),
  ('60S', 'APS', '305', 5, '1','3','0','0','0','1','',   1,     1,     1,
   'Aportaciones de socios sin aumento de capital',
   'Bazkideen ekarpenak, kapitala handitu gabe'),
  ('60S', 'TDS', '306', 6, '1','0','2','0','0','1','',   1,     1,     1,
   'Traslado a España de la sede de dirección',
   'Zuzendaritza-egoitza Espainiara eramatea'),
  ('60S', 'FUS', '307', 7, '3','4','1','0','0','0','1',  0,     0,     0,
   'Fusiones y escisiones en régimen especial',
   'Araubide bereziko bat-egiteak eta zatiketak');

CREATE TEMP VIEW concepto_texto AS
SELECT *,
       substr(cas || printf('%60s', ''), 1, max(length(cas), length(eus)) + 1)
           || '(' || codext || ')' AS descc,
       substr(eus || printf('%60s', ''), 1, max(length(cas), length(eus)) + 1)
           || '(' || codext || ')' AS desce
  FROM concepto;

INSERT INTO T11_CONCEPTOS (T11_MODELO, T11_FECHA, T11_CODIGO, T11_ORDEN, T11_DESCC, T11_DESCE,
                           T11_CODEXT, T11_SUJETOP, T11_TRANSMI, T11_TIPODOC, T11_PROVINCIA,
                           T11_REFCAT, T11_VALORD, T11_EXENTO, T11_TIPOIMP)
SELECT modelo, fecha, codigo, orden, descc, desce, codext,
       sujetop, transmi, tipodoc, provincia, refcat, valord, exento, tipoimp
  FROM (SELECT *, 19980101 AS fecha, t1998 AS tipoimp FROM concepto_texto
        UNION ALL
        SELECT *, 20020101, t2002 FROM concepto_texto
        UNION ALL
        SELECT *, 20090101, t2009 FROM concepto_texto)
 WHERE tipoimp IS NOT NULL
 ORDER BY modelo, fecha, orden;

DROP VIEW concepto_texto;
DROP TABLE concepto;
