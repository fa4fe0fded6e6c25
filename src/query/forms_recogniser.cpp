#include "query/forms_recogniser.h"

#include "platform/cp1251.h"
#include "platform/file_system.h"
#include "platform/message.h"
#include "platform/text.h"

namespace vrk {
namespace {

using IsFormEntry = int32_t(const char* text, char** result, int32_t mode);

constexpr size_t kResultSize = 512;
constexpr int32_t kOutOfReach = -1;

/// The library's one mode of recognition; every search asks in it.
constexpr int32_t kRecognise = 0;

constexpr std::string_view kHeadingWords[] = {
    "государственной"_cp, "статистической"_cp, "отчетности"_cp, "государственная"_cp,
    "статистическая"_cp,  "отчетность"_cp,     "№"_cp};

/// Leaves the form word and the number of a heading side by side, as the library expects them.
std::string Clean(std::string_view query) {
  std::string text = ToLower(query);
  for (const std::string_view word : kHeadingWords) ReplaceFirst(text, word, "");
  for (const std::string_view gap : {"    ", "   ", "  "}) ReplaceFirst(text, gap, " ");
  for (const std::string_view loose_hyphen : {" -", "- "}) ReplaceFirst(text, loose_hyphen, "-");
  return Concat(" ", ToUpper(text));
}

}  // namespace

FormAnswer FormsRecogniser::FormsInZapros(std::string_view query) {
  if (!query.empty() && query == last_query_) return last_answer_;
  if (!library_) library_ = Module::Load("ra_vodu.dll");
  const auto is_form = library_ ? library_->Find<IsFormEntry>("IsFormInZapros") : nullptr;
  if (is_form == nullptr) {
    ShowMessage("Произошла ошибка. Не найдена процедура из ra_vodu.dll"_cp);
    return {kOutOfReach};
  }

  // A recogniser may log its work to this file; removing it first leaves the last call's log only.
  RemoveFile("Forms_sps.log");
  char buffer[kResultSize] = {};
  char* result = buffer;
  const int32_t code = is_form(Clean(query).c_str(), &result, kRecognise);
  last_answer_ = {code, std::string(code > 0 ? FieldText(buffer) : "")};
  last_query_ = query;
  return last_answer_;
}

}  // namespace vrk
