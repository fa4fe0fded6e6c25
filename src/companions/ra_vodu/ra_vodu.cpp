// The forms recogniser: tells which forms of statistical reporting a query names.
#include <cstdint>

#include "companions/forms/form_list.h"
#include "platform/cp1251.h"
#include "platform/module.h"
#include "platform/text.h"

namespace {

using namespace vrk;

constexpr size_t kResultSize = 512;

/// On its way to a search term the answer is put into dictionary forms, which would turn 1-кадры
/// into 1-кадр and miss the indexed term. A word that opens with a lone letter is spared that, and
/// what precedes "ФОРМА" is dropped afterwards, so the key arrives as it left.
constexpr std::string_view kShield = "С."_cp;

}  // namespace

/// Writes the forms that `text` names, each once and followed by ";", into the 512 bytes at
/// `*result`, and answers how many; -1 on a failure. Every mode works alike.
VRK_COMPANION_API int32_t IsFormInZapros(const char* text, char** result, int32_t /*mode*/) try {
  if (text == nullptr || result == nullptr || *result == nullptr) return -1;
  std::string answer;
  int32_t count = 0;
  for (const FormMention& mention : FormList::Shipped().Find(text)) {
    const std::string item = Concat(kShield, mention.key, ";");
    if (Contains(answer, item) || answer.size() + item.size() >= kResultSize) continue;
    answer += item;
    ++count;
  }
  SetFieldText({*result, kResultSize}, answer);
  return count;
} catch (...) {
  return -1;
}
