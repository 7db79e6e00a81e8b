-- Print-information database (connection "base_informacao"). The card layouts themselves live in
-- config/informacao_impressao.ini and the slip templates; this file only has to exist and connect.
CREATE TABLE schema_version (version INTEGER NOT NULL);
INSERT INTO schema_version (version) VALUES (1);
