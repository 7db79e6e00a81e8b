-- Statistics database. It has to exist at start-up, but no statement of the program reads or
-- writes it: the statistics keep their scratch tables in the in-memory database "MEMORY".
CREATE TABLE schema_version (version INTEGER NOT NULL);
INSERT INTO schema_version (version) VALUES (1);
