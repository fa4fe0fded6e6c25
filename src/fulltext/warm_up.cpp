#include "fulltext/warm_up.h"

#include <algorithm>
#include <future>
#include <system_error>
#include <utility>

#include "fulltext/index_search.h"
#include "platform/cp1251.h"
#include "platform/text.h"

namespace vrk {
namespace {

/// Found in very many acts.
constexpr std::string_view kWarmUpQuery = "национальн*"_cp;

/// Hosts with a full-text search of their own.
constexpr std::string_view kSiblingPrograms[] = {"ruzozazor", "dudovadiz"};

bool HostIsSibling() {
  const std::string host = HostProgramName();
  return std::ranges::any_of(kSiblingPrograms, [&](auto name) { return Contains(host, name); });
}

void WarmTxtIndex(FullText& full_text, const Db_NPA& database, std::string_view query) {
  const TextIndex index = full_text.indexes.OpenQueryIndex(database, kTextField);
  full_text.indexes.Keep(database, kTextField, index);
  if (!query.empty()) IndexSearch(full_text, database, kTextField, index).Documents(query);
}

/// Works from its construction on. Its destructor waits, and drops an exception of the work.
class TOpenSearchThread {
 public:
  explicit TOpenSearchThread(FullText& full_text)
      : work_(std::async(std::launch::async, Execute, std::ref(full_text))) {}

 private:
  static void Execute(FullText& full_text) {
    std::string_view query = kWarmUpQuery;
    for (const OpenSet::Slot& slot : full_text.engine.databases.slots()) {
      WarmTxtIndex(full_text, *slot.database, std::exchange(query, {}));
    }
  }

  std::future<void> work_;
};

}  // namespace

void WarmUpTextIndexes(FullText& full_text) {
  if (HostIsSibling()) return;
  try {
    const TOpenSearchThread thread(full_text);
  } catch (const std::system_error&) {
    // No thread to be had; the first search opens the indexes instead.
  }
}

}  // namespace vrk
