/*
 * Describes how a stored record maps onto VrkCard: which field comes next, how many elements it
 * has, how long each is and where it lands. The card buffer walks the rows from the top, so their
 * order is the order of the bytes in a record, while the offsets follow the struct and may jump
 * back. Each row is compared with the struct during compilation, so a mismatch in place or total
 * size never reaches a running program.
 */
#include "engine/card_fields.h"

#include <cstddef>

#include "platform/cp1251.h"
#include "vrk_bd.h"

namespace vrk {
namespace {

// The template arguments come from the compiler's view of VrkCard and the parameter from the
// hand-written row. Org_pr, for example, must lie at offset 17 and fill 15 * 4 = 60 bytes. Only
// the product is compared, so a row with count and length exchanged would pass; those two need
// care when a row is edited.
template <size_t kOffsetInCard, size_t kSizeInCard>
consteval CardField Checked(CardField field) {
  if (field.offset != kOffsetInCard || field.count * field.length != kSizeInCard) {
    // Nothing is thrown at run time: a consteval call that reaches a throw is no constant
    // expression, so the build stops at the row at fault.
    throw "the table and VrkCard disagree";
  }
  return field;
}

}  // namespace

// The member name serves three times, for offsetof, for sizeof and as the text of the field's
// name, so these cannot drift apart. The label gets the suffix _cp pasted on, which makes it a
// literal of that kind, and therefore has to be a plain string literal.
#define VRK_FIELD(name, type, count, length, offset, label) \
  Checked<offsetof(VrkCard, name), sizeof(VrkCard::name)>(  \
      {#name, CardFieldType::type, count, length, offset, label##_cp})

// Rows must not be sorted by offset: Org_pr_old lies at 77, right behind Org_pr, yet is stored
// after Status. Reg_num, Vid_akt and Org_pr have to stay the first three, because a partial read
// decodes just that many. A new row needs a higher kCardFieldCount; too low a count does not
// compile, but too high a one leaves blank descriptors at the end that Checked never sees.
constexpr std::array<CardField, kCardFieldCount> kCardFields = {
    VRK_FIELD(Reg_num, kText, 1, 13, 0, "Регистрационный номер"),
    VRK_FIELD(Vid_akt, kNumber, 1, 4, 13, "Вид акта"),
    VRK_FIELD(Org_pr, kNumber, 15, 4, 17, "Орган принятия"),
    VRK_FIELD(Num_pr, kText, 15, 31, 137, "Номер принятия"),
    VRK_FIELD(D_pr, kDate, 15, 11, 602, "Дата принятия"),
    VRK_FIELD(Code_akt, kText, 1, 1200, 767, "Наименование акта"),
    VRK_FIELD(D_reg, kDate, 1, 11, 1967, "Дата регистрации"),
    VRK_FIELD(Idx_ryb, kRubric, 40, 10, 1978, "Индексы рубрики"),
    VRK_FIELD(D_vvod, kDate, 1, 11, 2378, "Дата введения в действие"),
    VRK_FIELD(D_end, kDate, 1, 11, 2389, "Дата ограничения срока"),
    VRK_FIELD(Ist_publ, kNumber, 15, 4, 2400, "Источник публикации"),
    VRK_FIELD(D_publ, kText, 15, 5, 2460, "Год публикации"),
    VRK_FIELD(Num_publ, kText, 15, 8, 2535, "Номер издания"),
    VRK_FIELD(St_publ, kText, 15, 12, 2655, "Статья в источнике публикации"),
    VRK_FIELD(Osn_pr, kText, 20, 13, 3000, "Основание для принятия"),
    VRK_FIELD(Akt_new, kText, 1000, 13, 3260, "Акты, измененные данным актом"),
    VRK_FIELD(Priost, kText, 100, 13, 16260, "Акты, действие которых приостановлено"),
    VRK_FIELD(Otm_akt, kText, 1000, 13, 17560, "Отмененные акты"),
    VRK_FIELD(Ots_dok, kText, 150, 13, 30560, "Отсылочные документы"),
    VRK_FIELD(Continue, kText, 50, 13, 32510, "Продление действия"),
    VRK_FIELD(Restore, kText, 50, 13, 33160, "Возобновить действия"),
    VRK_FIELD(Raspost, kText, 50, 13, 33810, "Распространить действие"),
    VRK_FIELD(Term, kNumber, 500, 4, 34720, "Термины"),
    VRK_FIELD(Secret, kNumber, 1, 4, 36720, "гриф"),
    VRK_FIELD(Lang, kNumber, 1, 4, 36724, "Язык документа"),
    VRK_FIELD(P_Basa, kNumber, 20, 4, 36728, "Тематический раздел"),
    VRK_FIELD(Kol_page, kNumber, 1, 2, 36808, "Количество страниц текста"),
    VRK_FIELD(Slush, kText, 1, 8, 36810, "Служебные признаки"),
    VRK_FIELD(D_publ_full, kDate, 15, 11, 2835, "Дата публикации"),
    VRK_FIELD(Num_gos_reg, kText, 1, 16, 36818, "Номер гос.регистрации"),
    VRK_FIELD(D_gos_reg, kDate, 1, 11, 36834, "Дата гос.регистрации"),
    VRK_FIELD(Mesto_podpis, kNumber, 1, 4, 36845, "Место подписания"),
    VRK_FIELD(Pr_norm, kNumber, 1, 4, 36849, "Признак нормативности"),
    VRK_FIELD(Country, kNumber, 200, 4, 36853, "Страны-участницы"),
    VRK_FIELD(D_Podpis, kDate, 200, 11, 37653, "Дата подписания"),
    VRK_FIELD(D_Ratif, kDate, 200, 11, 39853, "Дата ратификации"),
    VRK_FIELD(D_Vstup, kDate, 200, 11, 42053, "Дата вступления в силу"),
    VRK_FIELD(Uslov_Vstup, kText, 1, 2048, 44253, "Условия вступления в силу"),
    VRK_FIELD(Status, kNumber, 1, 4, 46301, "Статус"),
    VRK_FIELD(Org_pr_old, kNumber, 15, 4, 77, "Орган принятия"),
    VRK_FIELD(Razdel, kNumber, 1, 4, 46705, "Представительный орган международной организации"),
    VRK_FIELD(NumBd, kNumber, 1, 2, 46761, "Принадлежность к БД"),
    VRK_FIELD(Akt_Ratif, kText, 1, 13, 46709, "Акт о ратификации"),
    VRK_FIELD(Akt_Pravop, kText, 1, 13, 46722, "Акт о правопреемстве"),
    VRK_FIELD(Akt_Pris, kText, 1, 13, 46735, "Акт о присоединении"),
    VRK_FIELD(Akt_Utv, kText, 1, 13, 46748, "Акт об утверждении"),
    VRK_FIELD(Idx_ryb_EPK, kRubric, 40, 10, 46305, "Индексы рубрики по ЕПК"),
    VRK_FIELD(Num_updK, kNumber, 5, 4, 46783, "Номер обновления карточки"),
    VRK_FIELD(D_updK, kDate, 5, 11, 46803, "Дата обновления карточки"),
    VRK_FIELD(Num_updT, kNumber, 5, 4, 46858, "Номер обновления текста"),
    VRK_FIELD(D_updT, kDate, 5, 11, 46878, "Дата обновления текста"),
    VRK_FIELD(DopInf, kText, 20, 13, 34460, "Документы с дополнительной информацией"),
    VRK_FIELD(NumBd_Dop, kNumber, 10, 2, 46763, "Принадлежность к БД дополнительная"),
    VRK_FIELD(WReserv, kNumber, 10, 2, 46933, "Резерв числовой"),
    VRK_FIELD(CReserv, kText, 1, 512, 46953, "Резерв текстовый"),
};

}  // namespace vrk
