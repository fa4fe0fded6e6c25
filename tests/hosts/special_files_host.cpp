// A host that links the engine as every host does, for the tests of the data files beside the
// engine: run from a copy of the engine's folder, it loads nothing from anywhere else.
//
//   special-files-host MAIN_INI REPORT
//
// It makes the calls that read those files, and ends with status 1 and a line in the file REPORT
// when a call takes more than two seconds of processor time (more in an instrumented build), does
// not return within the wait that the tests allow a call, or takes more memory than any call may.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/time.h>
#include <unistd.h>

#include <csignal>
#include <string>

#include "platform/cp1251.h"
#include "support/call_limit.h"
#include "support/queries.h"
#include "vrk_bd.h"

namespace {

using namespace vrk;

constexpr uint32_t kActs = 0;
constexpr uint32_t kXmlAct = 2;

const char* running_call = "";
int report = STDERR_FILENO;

[[noreturn]] void Fail(const std::string& line) {
  static_cast<void>(::write(report, line.data(), line.size()));
  ::_exit(1);
}

void ReportHang(int) { Fail(std::string(running_call) + " did not return in time\n"); }

long PeakMemoryKb() {
  rusage usage{};
  ::getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

template <typename Call>
void Watched(const char* name, Call call) {
  running_call = name;
  const long before = PeakMemoryKb();
  test::WatchCall(true);
  call();
  test::WatchCall(false);
  if (const long growth = PeakMemoryKb() - before; growth > test::kCallMemoryLimitKb) {
    Fail(std::string(name) + " took " + std::to_string(growth) + " KB\n");
  }
}

void Search(const char* name, ZAPROS1 query) {
  uint32_t database = kActs;
  const Schala databases = {1, &database};
  const MASKA by_date[] = {{.word = "D_pr"}, {}};
  SchalaE out{};
  Watched(name, [&] { VrkSearchBd_AndSort(&query, &databases, nullptr, &out, by_date, 0); });
}

/// Translates a text, UTF-8, in a buffer of its own size.
void Translate(const char* name, std::string_view utf8, int32_t direction) {
  std::string buffer = FromUtf8(utf8);
  char* text = buffer.data();
  Watched(name,
          [&] { VrkTranslateBuf(&text, static_cast<int32_t>(buffer.size() + 1), &direction); });
}

/// Belarusian words that stand together, many of them.
std::string ManyBelarusianWords() {
  std::string text;
  for (int i = 0; i < 2'000; ++i) text += "ўўў ";
  return text;
}

ZAPROS1 FreeText(std::string_view typed) {
  ZAPROS1 query{.status = '2', .interpret = '1'};
  FillField(query.free, FromUtf8(typed));
  return query;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) return 2;
  const char* const main_ini = argv[1];
  report = ::open(argv[2], O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  std::signal(SIGALRM, ReportHang);
  std::signal(SIGPROF, ReportHang);

  Watched("VrkInit", [&] { VrkInit(main_ini); });
  Watched("VrkOpenBd", [&] { VrkOpenBd(main_ini); });
  Watched("GetDotNetVersion", [] { GetDotNetVersion(); });
  uint16_t format = VRK_FORMAT_XML, flag = 0;
  Watched("VrkGetText", [&] { VrkGetText({kActs, kXmlAct}, "act.xml", &format, &flag); });
  Watched("VrkTranslateHTML", [] { VrkTranslateHTML("act.xml", VRK_TO_BELARUSIAN, VRK_PAGE_XML); });

  // Texts that the glossary's subjects, predicates and phrases take part in.
  Translate("a translation into Belarusian", "Стороны вправе. Истец вправе", VRK_TO_BELARUSIAN);
  Translate("a translation into Russian", "Мае права. Бакі маюць права заплаціць", VRK_TO_RUSSIAN);
  Translate("a translation of many words", ManyBelarusianWords(), VRK_TO_RUSSIAN);

  Search("a free-text search for a form", FreeText("форма 1-т о труде"));
  Search("a free-text search", FreeText("закон о труде"));
  ZAPROS1 titles = {.status = '2'};
  test::FillWords(titles.Code_akt, "закон труда");
  Search("a title search", titles);

  Watched("VrkEnd", [] { VrkCloseBd(), VrkEnd(); });
  return 0;
}
