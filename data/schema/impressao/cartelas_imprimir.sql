-- Print tables (connection "cartelas_imprimir"): one table per game, named like the game's results
-- table, emptied by each print run and filled with one row per printed card; the slip templates read
-- them in row order. dz_A..dz_C hold the numbers part of the bets in the card's slots (one slot on
-- the single-bet cards of Lotomania, Timemania and Super Sete; +Milionária has a fourth slot), titulo
-- the card's title and footer. Team and month columns hold positions in the installed lists
-- (-1 when not found); trevo_<slot> holds "0" followed by the trevos part of the bet.

CREATE TABLE mega_sena (
    dz_A TEXT,
    dz_B TEXT,
    dz_C TEXT,
    titulo TEXT
);

CREATE TABLE quina (
    dz_A TEXT,
    dz_B TEXT,
    dz_C TEXT,
    titulo TEXT
);

CREATE TABLE dupla_sena_01 (
    dz_A TEXT,
    dz_B TEXT,
    dz_C TEXT,
    titulo TEXT
);

CREATE TABLE dupla_sena_02 (
    dz_A TEXT,
    dz_B TEXT,
    dz_C TEXT,
    titulo TEXT
);

CREATE TABLE lotomania (
    dz_A TEXT,
    dz_B TEXT,
    dz_C TEXT,
    titulo TEXT
);

CREATE TABLE lotofacil (
    dz_A TEXT,
    dz_B TEXT,
    dz_C TEXT,
    titulo TEXT
);

CREATE TABLE timemania (
    dz_A TEXT,
    dz_B TEXT,
    dz_C TEXT,
    titulo TEXT,
    time_coracao INTEGER
);

CREATE TABLE dia_sorte (
    dz_A TEXT,
    dz_B TEXT,
    dz_C TEXT,
    titulo TEXT,
    mes_A INTEGER,
    mes_B INTEGER,
    mes_C INTEGER
);

CREATE TABLE super_sete (
    dz_A TEXT,
    dz_B TEXT,
    dz_C TEXT,
    titulo TEXT
);

CREATE TABLE milionaria (
    dz_A TEXT,
    dz_B TEXT,
    dz_C TEXT,
    dz_D TEXT,
    titulo TEXT,
    trevo_A TEXT,
    trevo_B TEXT,
    trevo_C TEXT,
    trevo_D TEXT
);

CREATE TABLE schema_version (version INTEGER NOT NULL);
INSERT INTO schema_version (version) VALUES (1);
