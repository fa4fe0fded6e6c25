/*
 * Builds the queries that a round puts to the engine. The sound ones come from tables that pair a
 * name with a block of ZAPROS1, one question for each block, and are made once and then shared. A
 * wild query starts from a few of those laid over each other, gets a random sentence in its free
 * field and often in its text blocks, then an order of conditions, and at times stray bytes over
 * the whole. Its random choices come from the caller's Dice, so the seed repeats them.
 */
#include "damage/questions.h"

#include "damage/damage.h"
#include "platform/bytes.h"
#include "query/asking.h"

namespace vrk::damage {
namespace {

using test::Fill;
using test::FillWords;

// A question's name with the member to fill; the member pointer lets one filler serve several
// blocks of the same type.
template <typename Block>
using Blocks = std::initializer_list<std::pair<const char*, Block ZAPROS1::*>>;

// `Block` is named by the caller, as it cannot be deduced from a braced list.
template <typename Block, typename Filler>
void AddEach(std::vector<Question>& questions, Blocks<Block> blocks, Filler fill) {
  for (const auto& [name, block] : blocks) {
    // The filler gets the block inside the question just added. That reference is used up before
    // the next question is added, which may move the whole vector.
    fill(questions.emplace_back(name, ZAPROS1{.status = '2'}).query.*block);
  }
}

std::vector<Question> MakeCardQuestions() {
  using Z = ZAPROS1;
  std::vector<Question> questions;
  AddEach<VrkCodeBlock>(questions,
                        {{"Vid_akt", &Z::Vid_akt},
                         {"Org_pr", &Z::Org_pr},
                         {"Ist_publ", &Z::Ist_publ},
                         {"Term", &Z::Term},
                         {"Pr_norm", &Z::Pr_norm},
                         {"Country", &Z::Country},
                         {"Mesto_podpis", &Z::Mesto_podpis},
                         {"Status", &Z::Status},
                         {"Razdel", &Z::Razdel}},
                        [](auto& block) {
                          test::FillCodes(block, {1, 2, 3});
                        });
  AddEach<VrkDateBlock>(questions,
                        {{"D_pr", &Z::D_pr},
                         {"D_publ_full", &Z::D_publ_full},
                         {"D_vvod", &Z::D_vvod},
                         {"D_end", &Z::D_end},
                         {"D_reg", &Z::D_reg},
                         {"D_gos_reg", &Z::D_gos_reg},
                         {"D_Podpis", &Z::D_Podpis},
                         {"D_Ratif", &Z::D_Ratif}},
                        [](auto& block) {
                          Fill(block, {{VRK_AND, VRK_LESS, "01.01.2030"}});
                        });
  AddEach<VrkStringBlock>(
      questions,
      {{"Num_publ", &Z::Num_publ}, {"Reg_num", &Z::Reg_num}, {"Num_gos_reg", &Z::Num_gos_reg}},
      [](auto& block) { FillWords(block, "*1*"); });
  AddEach<VrkRubricBlock>(questions, {{"Idx_ryb", &Z::Idx_ryb}}, [](auto& block) {
    Fill(block, {{VRK_AND, VRK_GREATER, "2"}});
  });
  AddEach<VrkTextBlock>(questions, {{"Code_akt", &Z::Code_akt}},
                        [](auto& block) { FillWords(block, "закон тру*"); });
  AddEach<VrkTextBlock>(questions, {{"Num_pr", &Z::Num_pr}},
                        [](auto& block) { FillWords(block, "1*"); });
  return questions;
}

std::vector<Question> MakeTextQuestions() {
  std::vector<Question> questions;
  // The canonical index widens this window enough.
  AddEach<VrkTextBlock>(questions, {{"Text", &ZAPROS1::Text}}, [](auto& block) {
    FillWords(block, "маяка размере");
    block.window = 1;
    block.options = VRK_TEXT_FIXED_WINDOW;
  });
  questions.push_back({"a sentence", test::Query({"закон об оплате труда", "оплате труда", {1}})});
  questions.push_back({"an act's number", test::Query({"закон № 3", "", {1}, {1}, "", "3"})});
  return questions;
}

/// Words that set the rules of the free-text search off, the signs of queries, and noise.
std::string WildSentence(Dice& dice, size_t most) {
  static const std::vector<std::string_view> kWords = Split(
      "закон указ кодекс трудовой проект закона положение устав о об и не от труда оплата маяка "
      "праца аб пенсия по возрасту налог ндс форма 1-т 1 12 № n 3+2 акция статья ст. глава "
      "президента министерства 8-12/341 01.02.1953 2010 года г. тру* *а* * # ~ $ $3+ @@tr @@SF "
      "\" ( ) - / . , ; |"_cp,
      " ");
  // One sentence in eight is long enough to fill the field; the others aim at 0 to 39 bytes. The
  // last piece may run past `size`: at 38 of 39 bytes another whole word is still added.
  const size_t size = dice.OneIn(8) ? most : dice.Below(40);
  std::string text;
  while (text.size() < size) {
    text += dice.OneIn(12) ? std::string(1, static_cast<char>(dice.Any())) : dice.Among(kWords);
    // Without the space two pieces run together into one word.
    if (!dice.OneIn(6)) text += ' ';
  }
  return text;
}

// Joins the queries byte by byte with OR. Blocks that only one of them fills come through whole;
// where both fill a block the bits mix, so codes 1 and 2 would give 3, and a question drawn twice
// changes nothing.
void AddConditions(ZAPROS1& query, const ZAPROS1& other) {
  const std::span<char> bytes = WritableBytesOf(query);
  std::ranges::transform(bytes, BytesOf(other), bytes.begin(), std::bit_or<char>());
}

void WriteSentence(VrkTextBlock& block, std::string_view sentence, Dice& dice) {
  // Starting afresh drops whatever AddConditions left in the block.
  block = {.op = VRK_AND};
  block.options = dice.OneIn(2) ? 0 : dice.Any();
  block.window = dice.OneOf({-1, 0, 3, 3, 1000, INT32_MAX, INT32_MIN});
  for (const std::string_view word : Split(sentence, " ")) {
    AppendWord(block, dice.OneIn(6) ? dice.OneOf({VRK_OR, VRK_OR_NOT, VRK_AND_NOT}) : VRK_AND,
               word);
  }
}

}  // namespace

const std::vector<Question>& CardQuestions() {
  static const std::vector<Question> questions = MakeCardQuestions();
  return questions;
}

const std::vector<Question>& TextQuestions() {
  static const std::vector<Question> questions = MakeTextQuestions();
  return questions;
}

ZAPROS1 WildQuery(Dice& dice) {
  ZAPROS1 query{};
  // One query in fifty is nothing but random bytes, so its strings need not end within their
  // fields.
  if (dice.OneIn(50)) {
    std::ranges::generate(WritableBytesOf(query), [&] { return dice.Any(); });
    return query;
  }
  for (size_t i = dice.Below(4); i > 0; --i)
    AddConditions(query, dice.Among(CardQuestions()).query);
  if (dice.OneIn(2)) test::FillCodes(query.Vid_akt, {dice.OneOf({1u, 2u, 3u, 11u, 52u})});
  if (dice.OneIn(3)) test::FillCodes(query.Org_pr, {dice.OneOf({1u, 300u, 310u, 500u, 2611u})});

  const std::string sentence = WildSentence(dice, sizeof query.free);
  FillField(query.free, sentence);
  // The free field and these two blocks share one sentence; Num_pr below draws its own.
  if (!dice.OneIn(4)) WriteSentence(query.Text, sentence, dice);
  if (dice.OneIn(4)) WriteSentence(query.Code_akt, sentence, dice);
  if (dice.OneIn(4)) WriteSentence(query.Num_pr, WildSentence(dice, sizeof query.free), dice);

  // Lengths of one and two are drawn twice as often as the others; with 0 the order is empty. The
  // conditions in it may repeat.
  ConditionOrder order(dice.OneOf({0, 1, 1, 2, 2, 3, 4, +VRK_MAX_CONDITIONS}));
  for (uint16_t& condition : order) {
    condition = dice.OneIn(4)
                    ? 1 + dice.Below(VRK_MAX_CONDITIONS)
                    : dice.OneOf<size_t>({VRK_COND_TEXT, VRK_COND_TEXT, VRK_COND_VID_AKT,
                                          VRK_COND_ORG_PR, VRK_COND_D_PR, VRK_COND_NUM_PR});
  }
  SetOrder(query, order);
  query.status = dice.OneOf({'0', '1', '2', '4'});
  query.interpret = dice.OneOf({VRK_PLAIN, VRK_INTERPRET, VRK_INTERPRET});
  query.language = dice.OneOf({'0', '1', '2'});
  // Comes last, so that the stray bytes can fall on anything set above and are not overwritten.
  if (dice.OneIn(2)) Scribble(WritableBytesOf(query), dice);
  return query;
}

}  // namespace vrk::damage
