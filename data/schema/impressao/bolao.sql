-- Pool receipts (connection "bolao_loteria"): one row per quota, every column text as typed.
CREATE TABLE bolao (
    COTAN TEXT,
    CONCURSO TEXT,
    MODALIDADE TEXT,
    QTDE_COTAS TEXT,
    VALOR_COTA TEXT,
    PREMIACAO TEXT,
    TITULO TEXT,
    JOGOS TEXT,
    DEZENAS_PART TEXT,
    INFO TEXT,
    GRUPOS TEXT
);

CREATE TABLE schema_version (version INTEGER NOT NULL);
INSERT INTO schema_version (version) VALUES (1);
