// example-host MAIN_INI [WORD...]: searches an installation, lists what it finds and prints the
// text of the first hit. It knows the engine through vrk_bd.h alone, as any host does.
#include <cstdlib>
#include <exception>
#include <iostream>
#include <sstream>

#include "engine.h"
#include "listing.h"
#include "search.h"
#include "text.h"

namespace {

/// The words may come as one argument or as many.
std::vector<std::string> WordsOf(std::span<char*> arguments) {
  std::vector<std::string> words;
  for (const char* argument : arguments) {
    std::istringstream text(argument);
    for (std::string word; text >> word;) words.push_back(word);
  }
  return words;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: example-host MAIN_INI [WORD...]\n";
    return 2;
  }
  try {
    host::Engine engine(argv[1]);
    const std::vector<ENRec> hits = host::Search(engine, WordsOf({argv + 2, argv + argc}));
    host::ListDocuments(engine, host::ReferenceBook(argv[1]), hits, std::cout);
    std::cerr << "Documents found: " << hits.size() << '\n';
    if (argc > 2 && !hits.empty()) {
      std::cout << '\n' << host::ReadText(hits.front()).value_or("(no text)\n");
    }
  } catch (const std::exception& error) {
    std::cerr << "example-host: " << error.what() << '\n';
    return EXIT_FAILURE;
  }
}
