#pragma once
// `print`: the card PDF and the plain listing PDF.
//   print slips   --game G [--from L --to M] [--paper cef|a4] [--layout P] [--surpresinha N]
//                 [--teimosinha N] [--cota N] [--espelho] [--economica] -o OUT.pdf BETS.txt
//   print slips   --game G --surpresinha N [--cards C] [--numbers K] ... -o OUT.pdf   (blank cards)
//   print listing [--title T] -o OUT.pdf FILE.txt
//   print marks   --drawn "05 10 ..." --title T --min N [-o OUT.pdf] FILE.txt   (default: FILE.pdf)
// The cards follow the installed layout file and templates of the data root; refusals go to
// stderr as "print: <title>: <text>".

#include "cli/CliIo.h"

#include <CLI/CLI.hpp>
#include <string>

namespace vtx::cli {

class CmdPrint {
public:
    explicit CmdPrint(CLI::App& parent);

    bool chosen() const { return m_command->parsed(); }
    int execute(CliIo& io) const;

private:
    int runSlips(CliIo& io) const;
    int runListing(CliIo& io) const;
    int runMarks(CliIo& io) const;

    CLI::App* m_command;
    CLI::App* m_slips;
    CLI::App* m_listing;
    CLI::App* m_marks;

    std::string m_game;
    int m_from = 0;
    int m_to = 0;
    std::string m_paper = "cef";
    int m_layout = -1;
    int m_surpresinha = 0;
    int m_teimosinha = 0;
    int m_cota = 0;
    int m_cards = 1;
    int m_numbers = 0;
    bool m_espelho = false;
    bool m_economica = false;
    std::string m_title;
    std::string m_drawn;
    std::string m_minimum;
    std::string m_output;
    std::string m_input;
};

} // namespace vtx::cli
