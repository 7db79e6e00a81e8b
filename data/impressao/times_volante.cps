ABC              /RN
ALTOS            /PI
AMAZONAS         /AM
AMERICA          /MG
AMERICA          /RN
APARECIDENSE     /GO
ATHLETIC CLUB    /MG
ATHLETICO        /PR
ATLETICO         /GO
ATLETICO         /MG
AVAI             /SC
BAHIA            /BA
BAHIA DE FEIRA   /BA
BOTAFOGO         /PB
BOTAFOGO         /RJ
BOTAFOGO         /SP
BRAGANTINO       /SP
BRASIL DE PELOTAS/RS
BRASILIENSE      /DF
BRUSQUE          /SC
CAMPINENSE       /PB
CASCAVEL         /PR
CAXIAS           /RS
CEARA            /CE
CEILANDIA ESPORTE/DF
CHAPECOENSE      /SC
CONFIANCA        /SE
CORINTHIANS      /SP
CORITIBA         /PR
CRB              /AL
CRICIUMA         /SC
CRUZEIRO         /MG
CSA              /AL
CUIABA           /MT
FERROVIARIA      /SP
FERROVIARIO      /CE
FIGUEIRENSE      /SC
FLAMENGO         /RJ
FLORESTA         /CE
FLUMINENSE       /RJ
FORTALEZA        /CE
GOIAS            /GO
GREMIO           /RS
GUARANI          /SP
INTERNACIONAL    /RS
ITUANO           /SP
JACUIPENSE       /BA
JUAZEIRENSE      /BA
JUVENTUDE        /RS
LONDRINA         /PR
MANAUS           /AM
MIRASSOL         /SP
NAUTICO          /PE
NOVA IGUACU      /RJ
NOVORIZONTINO    /SP
OESTE            /SP
OPERARIO         /PR
PALMEIRAS        /SP
PARANA           /PR
PAYSANDU         /PA
PONTE PRETA      /SP
PORTUGUESA       /RJ
POUSO ALEGRE     /MG
REMO             /PA
RETRO BRASIL     /PE
SAMP CORREA      /MA
SANTA CRUZ       /PE
SANTOS           /SP
SAO BERNARDO     /SP
SAO JOSE         /RS
SAO PAULO        /SP
SAORAIMUNDO      /RR
SPORT            /PE
TOCANTINOPOLIS   /TO
TOMBENSE         /MG
VASCO DA GAMA    /RJ
VILA NOVA        /GO
VITORIA          /BA
VOLTA REDONDA    /RJ
YPIRANGA         /RS
