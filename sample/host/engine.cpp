/*
 * Starts the engine for one installation, opens its databases and turns failure codes into
 * exceptions. The constructor initialises the engine, opens the databases and then keeps the
 * numbers of those that answer, which `databases()` hands to the searches. `shut_down_` is a
 * complete member before the constructor's body runs, so its destructor closes the databases and
 * ends the engine also when a later check throws.
 */
#include "engine.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <span>
#include <stdexcept>

#include "encoding.h"

namespace host {
namespace {

void WarnOfOpenErrors() {
  SchalaE errors{};
  Check(VrkGetErrOpenHuzk(&errors), "VrkGetErrOpenHuzk");
  for (const ENRec error : std::span(errors.items, errors.count)) {
    std::cerr << "warning: database " << error.database << " has code " << error.record << '\n';
  }
}

/// The main ini file is the host's own: it knows its databases from there.
std::vector<uint32_t> OpenDatabasesOf(const std::string& main_ini) {
  std::vector<uint32_t> numbers;
  std::ifstream file(main_ini);
  for (std::string line; std::getline(file, line);) {
    uint16_t number = 0;
    VrkDatabaseInfo info;
    // A line such as "Num3 = 80" gives 80: `%*u` skips the first number without counting it, so
    // sscanf answers 1. Lines of another shape are passed over, as are databases for which the
    // engine gives no information.
    if (std::sscanf(line.c_str(), " Num%*u = %hu", &number) == 1 &&
        VrkGetInfoBdN(number, &info) == VRK_OK) {
      numbers.push_back(number);
    }
  }
  return numbers;
}

}  // namespace

void Check(int32_t code, std::string_view call) {
  if (code == VRK_OK) return;
  throw std::runtime_error(std::string(call) + " failed with code " + std::to_string(code));
}

Engine::Engine(const std::string& main_ini) {
  const std::string path = ToEngine(main_ini);
  Check(VrkInit(path.c_str()), "VrkInit");
  const int32_t code = VrkOpenBd(path.c_str());
  // Opening with errors is not fatal: the constructor warns and goes on with the databases that
  // still answer.
  if (code == VRK_OPENED_WITH_ERRORS) {
    WarnOfOpenErrors();
  } else {
    Check(code, "VrkOpenBd");
  }
  databases_ = OpenDatabasesOf(main_ini);
  if (databases_.empty()) throw std::runtime_error("no database of " + main_ini + " opens");
}

Engine::ShutDown::~ShutDown() {
  VrkCloseBd();
  VrkEnd();
}

const VrkCard& Engine::ReadCard(ENRec document) {
  const VrkCard* card = nullptr;
  // The second call takes no document, so it depends on the record chosen by the first.
  Check(VrkGetRecBd(document), "VrkGetRecBd");
  Check(VrkGetAdrRec(&card), "VrkGetAdrRec");
  return *card;
}

}  // namespace host
