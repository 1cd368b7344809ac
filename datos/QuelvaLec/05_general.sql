-- The program's settings: the range of accepted declaration dates, the address asked for a
-- newer version (no such service exists yet, hence the reserved domain), and the value that
-- the backup component is given to use: the name of the kind of database it copies.
INSERT INTO T10_GENERAL (T10_FECMIN, T10_FECMAX, T10_URLAct, T10_BACKUP_TVC) VALUES
    (19900101, 20301231, 'http://actualizaciones.quelvaro.example/version', 'QuelvaMod');
