// The translator on texts that no writer of legislation would give it: whatever the bytes, it
// answers one translation for each text and neither crashes nor reads outside them.
#include <gmock/gmock.h>

#include <random>

#include "companions/language/language.h"
#include "language/translated.h"
#include "platform/cp1251.h"
#include "platform/file_system.h"
#include "platform/text.h"

namespace vrk::language {
namespace {

/// Words of both languages that lead into the rarer paths of the translator: phrases, subjects and
/// predicates, participles after a comma, the glossary's own forms, "у" after a vowel.
const std::vector<std::string> kLeadingWords = {
    "стороны",
    "вправе",
    "Стороны",
    "ВПРАВЕ",
    "не",
    "обязан",
    "обязанный",
    "лицо",
    "заявившее",
    "проживающие",
    "перемещаемые",
    "имеет",
    "истцом",
    "истцов",
    "установленного",
    "бакі",
    "мае",
    "права",
    "маюць",
    "абавязаны",
    "абавязана",
    "асоба",
    "заплаціць",
    "адказчык",
    "у",
    "ў",
    "і",
    "и",
    "ўстаноўлены",
    "имеющихся",
    "здравоохранения",
    "сужэнцы",
    "участка",
    "дознания",
    "ся",
    "ый",
    "ий",
    "ющ",
    "вш",
    "а",
    "я",
    "ы",
    "-",
    ",",
    ".",
    "Представитель",
};

/// Pieces that stand between words.
const std::vector<std::string> kSigns = {" ", "  ",   ", ", ",",  ".", ". ", "\r\n",
                                         "-", "\t",   "",   "\"", "'", "’",  "(",
                                         ")", " \\/", "/",  "|",  "_", "<",  ">"};

/// A text of words from the legal sentences and `kLeadingWords`, signs, and stray bytes.
std::string RandomText(std::mt19937& random, const std::vector<std::string>& words) {
  const auto pick = [&](size_t count) {
    return std::uniform_int_distribution<size_t>(0, count - 1)(random);
  };
  std::string text;
  const size_t length = pick(12) + 1;
  for (size_t i = 0; i < length; ++i) {
    std::string word;
    switch (pick(8)) {
      case 0:
        word = FromUtf8(kLeadingWords[pick(kLeadingWords.size())]);
        break;
      case 1:
        word = std::string(pick(3) + 1, static_cast<char>(pick(256)));
        break;
      default:
        word = FromUtf8(words[pick(words.size())]);
        break;
    }
    switch (pick(6)) {
      case 0:
        word = ToUpper(word);
        break;
      case 1:
        if (!word.empty()) word[pick(word.size())] = static_cast<char>(pick(256));
        break;
      case 2:
        if (!word.empty()) word.resize(pick(word.size()));
        break;
      default:
        break;
    }
    text += word;
    text += FromUtf8(kSigns[pick(kSigns.size())]);
  }
  if (pick(2) == 0) text.resize(pick(text.size() + 1));
  return text;
}

/// A UTF-8 piece so many times over.
std::string Repeated(std::string_view piece, size_t times) {
  std::string text;
  for (size_t i = 0; i < times; ++i) text += piece;
  return text;
}

/// The words of the legal sentences that the quality tests measure.
std::vector<std::string> LegalWords() {
  std::vector<std::string> words;
  for (const char* path : {VRK_LEGAL_SENTENCES, VRK_MORE_LEGAL_SENTENCES}) {
    const std::string text = ReadWholeFile(path, kWholeTextLimit).value_or("");
    for (const std::string_view word : Split(text, " \r\n")) words.emplace_back(word);
  }
  return words;
}

TEST(TranslateSegments, AnswerEveryTextWhateverItHolds) {
  const std::vector<std::string> texts = {
      "",
      "у",
      "ў",
      "У",
      ",",
      ", ",
      " ,",
      "и,",
      ", у",
      "а у",
      "А У",
      "-",
      "--",
      "\\/",
      "a\\/",
      "вправе",
      "стороны вправе",
      "Стороны вправе,",
      "не вправе",
      ", вправе",
      "Стороны, вправе",
      "лицо, заявившее",
      ", заявившее",
      "заявившее",
      "лицо, ",
      "мае права",
      "мае права ",
      "Мае права",
      "МАЕ ПРАВА",
      "мае права заплаціць",
      "мае",
      "права мае права мае права",
      "бакі абавязаны",
      "абавязаны заплаціць",
      "асоба абавязана заплаціць",
      "абавязаны ",
      "стороны ў суд і",
      "ў",
      "ўўўў",
      "Ўў і І",
      "іі ў у",
      std::string(100, 'a'),
      Repeated("я", 300),
      "мае " + Repeated("п", 200),
      Repeated("ў", 70) + " у",
      "стороны " + std::string(80, ','),
  };
  for (const Language from : {Language::kRussian, Language::kBelarusian}) {
    const std::vector<std::string> translations = Translated(texts, from);
    EXPECT_EQ(translations.size(), texts.size());
  }
}

TEST(TranslateSegments, AnswerThousandsOfRandomTexts) {
  const std::vector<std::string> words = LegalWords();
  ASSERT_FALSE(words.empty());
  std::mt19937 random(15);
  constexpr size_t kBatches = 20, kTextsInBatch = 100;
  for (size_t batch = 0; batch < kBatches; ++batch) {
    std::vector<std::string> texts;
    for (size_t i = 0; i < kTextsInBatch; ++i) texts.push_back(RandomText(random, words));
    const std::vector<std::string_view> segments(texts.begin(), texts.end());
    for (const Language from : {Language::kRussian, Language::kBelarusian}) {
      const auto translations = TranslateSegments(segments, from);
      ASSERT_TRUE(translations) << "batch " << batch;
      EXPECT_EQ(translations->size(), texts.size());
    }
  }
}

}  // namespace
}  // namespace vrk::language
