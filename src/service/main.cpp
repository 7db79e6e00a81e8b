// vantrix-results-service: the results web service. Its commands arrive with the service work.
#include <cstdio>
#include <cstring>

int main(int argc, char** argv)
{
    if (argc > 1 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        std::puts("vantrix-results-service: serviço de resultados do Vantrix Studio");
        return 0;
    }
    std::fputs("vantrix-results-service: nenhum comando disponível ainda\n", stderr);
    return 2;
}
