-- Street types: two-letter code, Spanish name, Basque name.
INSERT INTO T09_SIGLASVIA (T09_CODIGO, T09_CAS, T09_EUS) VALUES
    ('AL', 'Alameda',      'Zumardia'),
    ('AV', 'Avenida',      'Etorbidea'),
    ('BO', 'Barrio',       'Auzoa'),
    ('CL', 'Calle',        'Kalea'),
    ('CM', 'Camino',       'Bidea'),
    ('CR', 'Carretera',    'Errepidea'),
    ('CS', 'Cuesta',       'Aldapa'),
    ('GL', 'Glorieta',     'Biribilgunea'),
    ('LG', 'Lugar',        'Lekua'),
    ('PG', 'Polígono',     'Poligonoa'),
    ('PJ', 'Pasaje',       'Pasabidea'),
    ('PQ', 'Parque',       'Parkea'),
    ('PS', 'Paseo',        'Pasealekua'),
    ('PZ', 'Plaza',        'Plaza'),
    ('RD', 'Ronda',        'Erronda'),
    ('TR', 'Travesía',     'Zeharbidea'),
    ('UR', 'Urbanización', 'Urbanizazioa');
