/* The reference for the closure benchmark: the full Mega Sena closure (every 6 of 60 numbers, in
 * lexicographic order) written as split files NAME0000.txt, NAME0001.txt... of LINES lines each,
 * "01 02 03 04 05 06" lines joined by CR LF, no line break after a file's last line - the files
 * `vantrix-cli generate combos --split` writes - by the plainest one-thread C: nested loops, one
 * 1 MiB buffer, fwrite. Usage: closure_plain FOLDER NAME LINES */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

static char buffer[1 << 20];
static size_t used;
static FILE* out;

static void flush(void)
{
    if (used && fwrite(buffer, 1, used, out) != used) {
        perror("fwrite");
        exit(1);
    }
    used = 0;
}

int main(int argc, char** argv)
{
    if (argc < 4) {
        fprintf(stderr, "usage: closure_plain FOLDER NAME LINES\n");
        return 2;
    }
    const long perFile = atol(argv[3]);
    char path[4096];
    long inFile = 0;
    int file = 0;
    char tok[61][2];
    for (int n = 1; n <= 60; ++n) {
        tok[n][0] = (char)('0' + n / 10);
        tok[n][1] = (char)('0' + n % 10);
    }
    int a[6];
    for (a[0] = 1; a[0] <= 55; ++a[0])
        for (a[1] = a[0] + 1; a[1] <= 56; ++a[1])
            for (a[2] = a[1] + 1; a[2] <= 57; ++a[2])
                for (a[3] = a[2] + 1; a[3] <= 58; ++a[3])
                    for (a[4] = a[3] + 1; a[4] <= 59; ++a[4])
                        for (a[5] = a[4] + 1; a[5] <= 60; ++a[5]) {
                            if (inFile == 0) {
                                snprintf(path, sizeof path, "%s/%s%04d.txt", argv[1], argv[2], file++);
                                out = fopen(path, "wb");
                                if (!out) {
                                    perror(path);
                                    return 1;
                                }
                            } else {
                                buffer[used++] = '\r';
                                buffer[used++] = '\n';
                            }
                            char* p = buffer + used;
                            for (int i = 0; i < 6; ++i) {
                                p[0] = tok[a[i]][0];
                                p[1] = tok[a[i]][1];
                                p[2] = ' ';
                                p += 3;
                            }
                            used += 17;
                            if (used > sizeof buffer - 64)
                                flush();
                            if (++inFile == perFile) {
                                flush();
                                fclose(out);
                                inFile = 0;
                            }
                        }
    if (inFile) {
        flush();
        fclose(out);
    }
    return 0;
}
