ABC              /RN
ALTOS            /PI
AMAZONAS         /AM
AMERICA          /MG
AMERICA          /RJ
AMERICA          /RN
AMERICANO        /RJ
APARECIDENSE     /GO
ATHLETIC CLUB    /MG
ATHLETICO        /PR
ATLETICO         /AC
ATLETICO         /CE
ATLETICO         /GO
ATLETICO         /MG
AVAI             /SC
BAHIA            /BA
BAHIA DE FEIRA   /BA
BANGU            /RJ
BARRA FC         /SC
BARUERI          /SP
BOA ESPORTE      /MG
BOAVISTA         /RJ
BOTAFOGO         /PB
BOTAFOGO         /RJ
BOTAFOGO         /SP
BRAGANTINO       /SP
BRASIL           /RS
BRASIL DE PELOTAS/RS
BRASILIENSE      /DF
BRUSQUE          /SC
CAMPINENSE       /PB
CASCAVEL         /PR
CAXIAS           /RS
CEARA            /CE
CEILANDIA ESPORTE/DF
CHAPECOENSE      /SC
CIANORTE         /PR
CONFIANCA        /SE
CORINTHIANS      /SP
CORITIBA         /PR
CRB              /AL
CRICIUMA         /SC
CRUZEIRO         /MG
CSA              /AL
CUIABA           /MT
DESPORTIVA       /ES
FERROVIARIA      /SP
FERROVIARIO      /CE
FIGUEIRENSE      /SC
FLAMENGO         /RJ
FLORESTA         /CE
FLUMINENSE       /RJ
FORTALEZA        /CE
GAMA             /DF
GOIAS            /GO
GREMIO           /RS
GUARANI          /SP
IMPERATRIZ       /MA
INTER LIMEIRA    /SP
INTERNACIONAL    /RS
IPATINGA         /MG
ITUANO           /SP
JACUIPENSE       /BA
JI-PARANA        /RO
JOINVILLE        /SC
JUAZEIRENSE      /BA
JUVENTUDE        /RS
JUVENTUS         /SP
LONDRINA         /PR
LUVERDENSE       /MT
MANAUS           /AM
MARILIA          /SP
MIRASSOL         /SP
MIXTO            /MT
MOTO CLUB        /MA
NACIONAL         /AM
NAUTICO          /PE
NOVA IGUACU      /RJ
NOVORIZONTINO    /SP
OESTE            /SP
OLARIA           /RJ
OPERARIO         /MS
OPERARIO         /PR
P. DESPORTOS     /SP
PALMAS           /TO
PALMEIRAS        /SP
PARANA           /PR
PAULISTA         /SP
PAYSANDU         /PA
PONTE PRETA      /SP
PORT DESPORT     /SP
PORTUGUESA       /RJ
POUSO ALEGRE     /MG
RB BRAGANTINO    /SP
REMO             /PA
RETRO BRASIL     /PE
RIO BRANCO       /AC
RIO BRANCO       /ES
RIVER            /PI
RORAIMA          /RR
S RAIMUNDO       /AM
S. PAULO         /SP
SAMP CORREA      /MA
SAMPAIO CORREA   /MA
SANTA CRUZ       /PE
SANTO ANDRE      /SP
SANTOS           /SP
SAO BENTO        /SP
SAO BERNARDO     /SP
SAO CAETANO      /SP
SAO JOSE         /RS
SAO PAULO        /SP
SAO RAIMUNDO     /AM
SAORAIMUNDO      /RR
SERGIPE          /SE
SPORT            /PE
TOCANTINOPOLIS   /TO
TOMBENSE         /MG
TREZE            /PB
TUNA LUSO        /PA
U BARBARENSE     /SP
UBERLANDIA       /MG
UNIAO S JOAO     /SP
UNIAO SAO JOAO   /SP
VASCO DA GAMA    /RJ
VILA NOVA        /GO
VILA NOVA        /MG
VILLA NOVA       /MG
VITORIA          /BA
VOLTA REDONDA    /RJ
XV PIRACICABA    /SP
YPIRANGA         /AP
YPIRANGA         /RS
