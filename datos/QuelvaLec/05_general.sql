-- The program's settings: the range of accepted declaration dates, the address asked for a
-- newer version, and the value that the backup component is given to use: the name of the kind
-- of database it copies. No update service exists, so no address is set: while it is empty the
-- program looks for no newer version. An office that runs a service sets its address here.
INSERT INTO T10_GENERAL (T10_FECMIN, T10_FECMAX, T10_URLAct, T10_BACKUP_TVC) VALUES
    (19900101, 20301231, '', 'QuelvaMod');
