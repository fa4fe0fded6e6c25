// How well running text of legislation comes out in Belarusian, judged by the spellers of both
// languages, and whether the legal glossary holds only words that the spellers know.
#include <gtest/gtest.h>

#include <algorithm>
#include <hunspell.hxx>
#include <iostream>
#include <set>

#include "companions/language/language.h"
#include "language/lines.h"
#include "language/translated.h"
#include "platform/cp1251.h"
#include "platform/text.h"

namespace vrk::language {
namespace {

/// A Hunspell dictionary, asked in UTF-8.
class Dictionary {
 public:
  explicit Dictionary(const std::string& name)
      : hunspell_(Path(name, ".aff").c_str(), Path(name, ".dic").c_str()) {}

  /// In any of the letter cases in which a text may have it.
  bool Knows(const std::string& utf8) {
    const std::string word = FromUtf8(utf8);
    const std::string capitalised = ToUpper(word.substr(0, 1)) + ToLower(word.substr(1));
    return std::ranges::any_of(
        std::initializer_list{word, ToLower(word), capitalised},
        [&](const std::string& spelling) { return hunspell_.spell(ToUtf8(spelling)); });
  }

 private:
  static std::string Path(const std::string& name, std::string_view suffix) {
    return Concat(VRK_HUNSPELL_FOLDER, "/", name, suffix);
  }

  Hunspell hunspell_;
};

/// The words of a UTF-8 text, in UTF-8: its runs of letters with the apostrophes inside them.
std::vector<std::string> WordsOf(const std::string& utf8) {
  const std::string text = FromUtf8(utf8);
  std::vector<std::string> words;
  std::string word;
  for (size_t i = 0; i <= text.size(); ++i) {
    const bool apostrophe =
        i < text.size() && text[i] == '\'' && !word.empty() && i + 1 < text.size();
    if (i < text.size() && (IsLetter(text[i]) || apostrophe)) {
      word += text[i];
    } else if (!word.empty()) {
      words.push_back(ToUtf8(word));
      word.clear();
    }
  }
  return words;
}

std::set<std::string> RussianFormsOf(const std::vector<std::string>& words) {
  std::set<std::string> forms;
  for (const std::string& word : words) {
    for (const std::string& form : DictionaryForms(FromUtf8(word), Language::kRussian)) {
      forms.insert(form);
    }
  }
  return forms;
}

bool IsFunctionWord(const std::string& word) {
  static const std::set<std::string> kFunctionWords = {
      "если",    "когда",  "либо",    "также", "чтобы",  "через",   "после",
      "перед",   "между",  "этот",    "этого", "того",   "такой",   "свой",
      "своих",   "своей",  "всех",    "весь",  "любой",  "который", "которые",
      "которых", "другой", "другими", "друга", "каждый", "каждая",  "каждые"};
  return kFunctionWords.contains(ToUtf8(ToLower(FromUtf8(word))));
}

double Share(size_t part, size_t whole) { return whole == 0 ? 0 : 100.0 * part / whole; }

struct Quality {
  double known, left_russian, kept;  ///< shares in per cent
};

/// Translates the sentences of a file into Belarusian and back, and prints what it finds.
Quality Measure(const std::string& path) {
  const std::vector<std::string> sentences = LinesOf(path);
  EXPECT_GE(sentences.size(), 30u) << path;
  const std::vector<std::string> belarusian = Translated(sentences, Language::kRussian);
  const std::vector<std::string> back = Translated(belarusian, Language::kBelarusian);
  Dictionary russian_speller("ru_RU");
  Dictionary belarusian_speller("be_BY");

  size_t words = 0, known = 0, left_russian = 0, content_words = 0, kept = 0;
  std::set<std::string> russian_left, unknown, lost;
  for (size_t i = 0; i < sentences.size(); ++i) {
    const std::vector<std::string> source = WordsOf(sentences[i]);
    for (const std::string& word : WordsOf(belarusian[i])) {
      ++words;
      if (belarusian_speller.Knows(word)) {
        ++known;
      } else if (russian_speller.Knows(word) && std::ranges::count(source, word) > 0) {
        ++left_russian;
        russian_left.insert(word);
      } else {
        unknown.insert(word);
      }
    }
    // A content word is one of four letters or more that is no pronoun, conjunction or
    // preposition; it is kept when a word of the round trip shares a dictionary form with it.
    const std::set<std::string> returned = RussianFormsOf(WordsOf(back[i]));
    for (const std::string& word : source) {
      if (FromUtf8(word).size() < 4 || !russian_speller.Knows(word) || IsFunctionWord(word))
        continue;
      ++content_words;
      const std::set<std::string> forms = RussianFormsOf({word});
      const bool is_kept =
          std::ranges::any_of(forms, [&](const auto& form) { return returned.contains(form); });
      kept += is_kept;
      if (!is_kept) lost.insert(word);
    }
  }
  std::cout << "known to the Belarusian speller: " << Share(known, words)
            << " %, left Russian: " << Share(left_russian, words)
            << " %, kept in the round trip: " << Share(kept, content_words) << " % of "
            << content_words << " content words\n";
  for (const auto& [title, list] : {std::pair{"left Russian", &russian_left},
                                    {"unknown", &unknown},
                                    {"lost in the round trip", &lost}}) {
    std::cout << title << ":";
    for (const std::string& word : *list) std::cout << " " << word;
    std::cout << "\n";
  }
  return {Share(known, words), Share(left_russian, words), Share(kept, content_words)};
}

/// What a set of sentences must reach: a share of words known to the Belarusian speller, a share
/// left Russian at most, and a share of content words that come back.
struct Floors {
  const char* path;
  double known, left_russian, kept;
};

TEST(TranslationOfLegislation, ReadsAsBelarusianAndComesBackToTheSameWords) {
  // The goals are 95 %, 3 % and 94 %; each floor lies just under what its set reaches, so that any
  // fall shows.
  const Floors sets[] = {
      {VRK_LEGAL_SENTENCES, 96.8, 0.3, 97.5},
      // Sentences of other fields and wording. Hunspell's Belarusian dictionary lacks more of the
      // correct words that come out here: the reflexive forms of most of its verbs, such as
      // "прымяняецца" and "спаганяецца", compounds such as "землекарыстальнік", and nouns such as
      // "звальненне", and "выманне", what is seized.
      {VRK_MORE_LEGAL_SENTENCES, 95.5, 0.3, 96.6},
      // Civil procedure, family law, housing, customs, environment and public procurement. The
      // participles after their nouns come out as clauses, "якія пражываюць", and come back as
      // participles, "проживающие".
      {VRK_THIRD_LEGAL_SENTENCES, 96.1, 0.4, 97.7},
      // Tax, labour, criminal procedure, offences, land, banking, education, health, pensions,
      // inheritance and insolvency, written apart from the work on the translation. What stays
      // Russian here is mostly participles and gerunds that neither Apertium nor the Belarusian
      // speller holds ("уплатившие", "допуская") and terms that the speller lacks ("эмитент").
      {VRK_FOURTH_LEGAL_SENTENCES, 96.4, 1.3, 98.0},
      // Customs, traffic, building, environment, competition, notaries, enforcement, military
      // service, elections, privatisation, intellectual property and family law, written apart.
      // What stays Russian is mostly active participles and gerunds that the Belarusian speller
      // lacks ("уклоняющимся", "рассматривая") and verbs that it lacks ("разглашены"). The
      // participles after their nouns that become clauses ("якая працуе") once came back as verbs
      // and kept the round trip close to its goal; they now come back as participles. What is
      // seized is "выманне", which the speller lacks, no confiscation.
      {VRK_FIFTH_LEGAL_SENTENCES, 96.3, 1.5, 95.7},
      // Banking, insurance, land and water, health, education, pensions, offences and crimes,
      // insolvency, licensing, public service, energy, personal data and investment, written apart
      // and measured before and after the last widening of the glossary and the participles, and
      // again after the cognates took in the adjectives in "-ионный" and the verbs in
      // "-фицировать". What stays Russian is gerunds and participles that the Belarusian speller
      // lacks ("осуществляя", "отягчающие") and terms that it lacks ("лицензиат").
      {VRK_SIXTH_LEGAL_SENTENCES, 96.4, 1.9, 96.6},
      // Securities, advertising, citizenship and migration, local government, civil registration,
      // housing, transport, agriculture and forestry, culture, sport and tourism, commercial
      // courts, contracts and liability for harm, written apart and measured once; its round trip
      // missed the goal until the clauses of participles came back as participles ("якія
      // ўзнікаюць" as "возникающие") and "вправе" became "ўправе", so that "мае права" can be
      // "имеет право". What the round trip still loses is mostly synonyms that correct Belarusian
      // folds into one word ("ущерб" and "вред" into "шкода", "исполнить" and "выполнить" into
      // "выканаць").
      {VRK_SEVENTH_LEGAL_SENTENCES, 96.9, 1.0, 94.9},
      // Tax, customs, banking, insolvency, insurance, competition, energy and subsoil, environment,
      // education, health, labour protection, notaries and enforcement, land and building,
      // intellectual property, telecommunications, family and inheritance, offences and criminal
      // procedure, written apart and measured once; it missed the goal of known words until the
      // forms that no Belarusian writes went ("абанентках", "устройстваў", "перадаваных") and more
      // participles, plural nouns and terms came out in Belarusian ("якія не прайшлі",
      // "аліментаў", "нетраў"). The Belarusian speller lacks many correct forms ("сужэнец",
      // "спаганяюцца", "безадкладна"), Russian terms that neither dictionary holds stay as they
      // are ("выгодоприобретатель", "недропользователь"), and so do gerunds and participles whose
      // Belarusian forms the speller lacks ("выявив", "подав", "загрязняющих").
      {VRK_EIGHTH_LEGAL_SENTENCES, 95.5, 1.7, 95.8},
      // Civil law, property, companies and securities, procurement, public service and finance,
      // currency, audit, advertising, transport, post, archives, veterinary and plant protection,
      // fisheries and hunting, fire safety and emergencies; and labour, pensions, housing, local
      // government, elections, citizenship, courts, the bar, prosecutors, police, military service,
      // credit, trade, standards, tourism, sport, culture, religion, media and personal data. Both
      // were written apart and measured once, after all the work on the translation. What stays
      // Russian is mostly gerunds and participles that the Belarusian speller lacks ("допуская",
      // "уплатив", "регулирующим") and terms that it lacks ("эмитент", "лицензиат"); what the
      // round trip loses is mostly synonyms that fold into one Belarusian word.
      {VRK_NINTH_LEGAL_SENTENCES, 95.6, 2.2, 94.5},
      {VRK_TENTH_LEGAL_SENTENCES, 95.6, 2.2, 94.4},
      // Guardianship and adoption, civil weapons, waste, money laundering, citizens' appeals,
      // public associations and charity, industrial and radiation safety, electronic documents and
      // information, narcotic drugs, building contracts, storage, gifts, annuities and sureties,
      // sanitary welfare, and mass events and private security: 240 sentences written apart from
      // the work and measured once. What stays Russian comes out untranslated: participles
      // ("удостоверяющий", "загрязняющих"), verbs ("знал", "утрачивают") and nouns
      // ("совершеннолетия", "хостинга").
      {VRK_ELEVENTH_LEGAL_SENTENCES, 96.0, 1.7, 95.8},
      // Inland shipping, state secrets, gambling and lotteries, measurement and metrology, geodesy
      // and cartography, precious metals and stones, heat and gas supply, leasing, blood donation
      // and transplants, museums and libraries, mediation, and hydrometeorology: 240 sentences
      // written apart from the work and measured once, before the mends that its reading led to.
      // It missed the goal of known words: the terms of these fields mostly stay Russian
      // ("аффинаж", "засекречивание", "лизинговые"), or come out in forms that the Belarusian
      // speller lacks ("медыятар", "суднаўладальнік").
      {VRK_TWELFTH_LEGAL_SENTENCES, 93.8, 2.8, 94.6},
      // Land reclamation, housing cooperatives, commodity exchanges, mortgages, bills of exchange
      // and cheques, burial, pesticides and agrochemicals, concessions, pawnshops and microfinance,
      // refugees and asylum, electric power, and railways: 240 sentences written apart from the
      // work and measured once, before the mends that its reading led to. It missed the goal of
      // known words: the terms of these fields stay Russian ("ипотека", "пестициды",
      // "индоссамент", "концедент") or come out in forms that the Belarusian speller lacks
      // ("залогатрымальнік", "вэксалетрымальнік", "пазычальнік").
      {VRK_THIRTEENTH_LEGAL_SENTENCES, 94.0, 2.6, 95.3},
      // Insolvency, tourism, space activity, valuation, official statistics, jurors,
      // anti-corruption, enforcement proceedings, plant varieties and seeds, vines and wine,
      // auditing, and fisheries and aquaculture: 240 sentences written apart from the work and
      // measured once. It misses the goal of known words: the terms of these fields stay Russian
      // ("аудиторская", "патентообладатель", "взыскатель", "туроператор", "саморегулируемой") or
      // come out in forms that the Belarusian speller lacks ("аўдытара", "звальненне").
      {VRK_FOURTEENTH_LEGAL_SENTENCES, 94.4, 2.4, 96.3},
      // Energy saving, civil defence, amnesty and pardon, veterans, alternative civilian service,
      // psychiatric care, protected natural areas, cinematography, tobacco, livestock breeding,
      // trunk pipelines and state symbols: 240 sentences written apart from the work and measured
      // once. What stays Russian is mostly participles that come out untranslated ("страдающие",
      // "эксплуатирующей", "используемых") and terms of these fields ("кинопоказ", "продюсер").
      {VRK_FIFTEENTH_LEGAL_SENTENCES, 96.0, 2.0, 95.4},
      // State awards, export control, credit histories, genetic engineering, free economic zones,
      // the human rights commissioner, states of emergency, the prevention of neglect and offences
      // of minors, state fingerprint registration, social services, constitutional proceedings and
      // beekeeping: 240 sentences written apart from the work and measured once. What stays Russian
      // is mostly participles and gerunds that come out untranslated ("нуждающимся", "оценивая")
      // and terms of these fields ("инженерии", "папиллярных", "энтомофильных").
      {VRK_SIXTEENTH_LEGAL_SENTENCES, 95.4, 1.5, 95.9},
      // Trade unions and collective agreements, the treatment of animals, state languages, trade
      // protection, custody of suspects and accused, gardening, folk crafts, extradition and legal
      // assistance in criminal cases, human trafficking, children and harmful information, forensic
      // expert activity and maternity capital: 240 sentences written apart from the work and
      // measured once. What stays Russian is mostly terms of these fields ("промыслов", "выгул")
      // and participles that come out untranslated ("употребляемые", "подвергнуто").
      {VRK_SEVENTEENTH_LEGAL_SENTENCES, 96.4, 1.2, 95.1},
      // Payment systems and services, deposit insurance, peasant (farm) holdings, the state
      // material reserve, mobilisation, state regulation of prices, innovation and technology
      // parks, registration at the place of stay and of residence, consumer cooperation,
      // commercial secrets, the plant world and greening, and youth policy: 240 sentences written
      // apart from the work and measured once. What stays Russian is mostly adjectives and
      // participles that come out untranslated ("значимой", "заблаговременной", "ведающим",
      // "удаляемых") and terms of these fields ("грантов", "венчурные", "рефинансирования").
      {VRK_EIGHTEENTH_LEGAL_SENTENCES, 96.8, 0.9, 96.0},
      // Recovery of overdue debts, shared building of apartment houses, rehabilitation of victims
      // of political repression, the status of a deputy, assisted reproduction, theatres,
      // investment platforms, digital financial assets and currency, administrative supervision of
      // those released from prison, national-cultural autonomy, transport security, and taxis: 240
      // sentences written apart from the work and measured once. What stays Russian is mostly
      // participles that come out untranslated ("возникшее", "причитающихся", "досматриваемым")
      // and terms of these fields ("спецпоселение", "клонирования", "инвестирования").
      {VRK_NINETEENTH_LEGAL_SENTENCES, 96.5, 0.9, 96.3},
  };
  for (const auto& [path, known, left_russian, kept] : sets) {
    SCOPED_TRACE(path);
    const Quality quality = Measure(path);
    EXPECT_GE(quality.known, known);
    EXPECT_LE(quality.left_russian, left_russian);
    EXPECT_GE(quality.kept, kept);
  }
}

// The stages hand on several sentences at once or one at a time, as their pipes happen to fill; no
// sentence may come out otherwise for the company it came in. A word that the stages do not see
// ends the first of these sentences, and the end of a segment parts the second from it.
TEST(TranslationOfLegislation, GivesASentenceAloneWhatItGivesAmongOthers) {
  const std::vector<std::string> pair = {"Тавары, якія перамяшчаюцца.", "Сума падатку вылічаецца."};
  std::vector<std::string> texts;
  for (int copy = 0; copy < 50; ++copy) texts.insert(texts.end(), pair.begin(), pair.end());
  const std::vector<std::string> alone = {Translated({pair[0]}, Language::kBelarusian).front(),
                                          Translated({pair[1]}, Language::kBelarusian).front()};
  EXPECT_EQ(alone[1], "Сумма налога исчисляется.");
  const std::vector<std::string> together = Translated(texts, Language::kBelarusian);
  for (size_t i = 0; i < texts.size(); ++i) EXPECT_EQ(together[i], alone[i % 2]) << i;

  const std::vector<std::string> sentences = LinesOf(VRK_THIRD_LEGAL_SENTENCES);
  const std::vector<std::string> belarusian = Translated(sentences, Language::kRussian);
  for (size_t i = 0; i < sentences.size(); i += 3) {
    EXPECT_EQ(Translated({sentences[i]}, Language::kRussian).front(), belarusian[i]);
  }
}

TEST(LegalGlossary, HoldsWordsThatTheSpellersOfBothLanguagesKnow) {
  Dictionary russian_speller("ru_RU");
  Dictionary belarusian_speller("be_BY");
  // Pairs of dictionary forms ("вправе мае_права|маюць_права"), and the forms and phrases that
  // follow no rule ("имеет > мае", "имеет_право|вправе < мае_права"), whose words are apart by
  // "_" and "|".
  std::vector<std::pair<std::string, std::string>> pairs;
  std::set<std::string> listed_forms;  // forms that the glossary itself gives
  size_t forms = 0;
  for (const std::string& line : LinesOf(VRK_LEGAL_GLOSSARY)) {
    std::vector<std::string> words;
    for (const std::string_view word : Split(Before(line, "#"), " \t")) words.emplace_back(word);
    if (words.size() == 2) pairs.emplace_back(words[0], words[1]);
    if (words.size() == 3 && (words[1] == ">" || words[1] == "<" || words[1] == "<>")) {
      pairs.emplace_back(words[0], words[2]);
      ++forms;
    }
    if (words.size() > 2 && words[1] == "=") listed_forms.insert(words.begin(), words.end());
  }
  ASSERT_GT(pairs.size(), 150u);
  ASSERT_GT(forms, 10u);
  for (const auto& [russian, belarusian] : pairs) {
    for (const std::string_view word : Split(russian, "_|")) {
      EXPECT_TRUE(russian_speller.Knows(std::string(word)) ||
                  listed_forms.contains(std::string(word)))
          << word;
    }
    // A phrase may hold a comma: "тыя,_хто_мае_патрэбу".
    for (const std::string_view word : Split(belarusian, "_|,")) {
      EXPECT_TRUE(word.empty() || belarusian_speller.Knows(std::string(word)) ||
                  listed_forms.contains(std::string(word)))
          << word;
    }
  }
}

}  // namespace
}  // namespace vrk::language
