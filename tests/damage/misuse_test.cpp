// Every export out of order and with null pointers, and the engine started again and again.
#include <gmock/gmock.h>

#include <array>
#include <cstdlib>
#include <iostream>
#include <tuple>
#include <utility>

#include "damage/specimen.h"
#include "query/asking.h"

namespace vrk::damage {
namespace {

using test::Numbers;

/// Something to pass for a parameter of any type.
class Arguments {
 public:
  Arguments() {
    *Get<MASKA*>() = {VRK_AND, "D_pr"};
    *Get<MASKA_Code*>() = {VRK_AND, VRK_EQUAL, 1};
    *Get<MASKA_IdxRub*>() = {VRK_AND, VRK_EQUAL, "2"};
    *Get<ZAPROS1*>() = test::Query({"закон о труде", "труде", {1}});
    *Get<vib_name*>() = SelectionAt("vib1");
  }

  /// Keeps the lists' counts, but nulls the pointers that lie behind the arguments.
  void Hollow() {
    numbers_.items = out_numbers_.items = nullptr;
    documents_.items = nullptr;
    text_ = nullptr;
  }

  template <typename T>
  T Get(bool null = false) {
    if constexpr (std::is_pointer_v<T>)
      return null ? nullptr : For(T{});
    else if constexpr (std::is_same_v<T, ENRec>)
      return document_;
    else
      return 1;
  }

  SchalaE& out_documents() { return out_documents_; }

 private:
  const char* For(const char*) { return "a1"; }
  char* For(char*) { return buffer_; }
  char** For(char**) { return &text_; }
  const void* For(const void*) { return "a1"; }
  void* For(void*) { return buffer_; }
  const Schala* For(const Schala*) { return &numbers_; }
  const SchalaE* For(const SchalaE*) { return &documents_; }
  Schala* For(Schala*) { return &out_numbers_; }
  SchalaE* For(SchalaE*) { return &out_documents_; }

  template <typename T>
  T* For(T*) {
    return std::get<List<std::remove_const_t<T>>>(lists_).data();
  }

  /// A value, and the empty one that ends a list.
  template <typename T>
  using List = std::array<T, 2>;
  template <typename... Types>
  using Lists = std::tuple<List<Types>...>;

  char buffer_[2048] = "a1";
  char* text_ = buffer_;
  ENRec document_ = {0, 1};
  uint32_t database_ = 0, room_[VRK_MAX_STAGES] = {};
  Schala numbers_ = {1, &database_}, out_numbers_ = {0, room_};
  SchalaE documents_ = {1, &document_}, out_documents_ = {};
  Lists<MASKA, MASKA_Code, MASKA_IdxRub, ZAPROS1, vib_name, bool, uint16_t, uint32_t, int32_t,
        size_t, ENRec, const VrkCard*, vib_sps, VrkDatabaseInfo, VrkReferenceField>
      lists_;
};

/// Bit N stands for parameter N.
using Parameters = uint32_t;

struct Export {
  std::string_view name;
  Parameters pointers;
  /// Answers the function's result code, or nothing when it has none.
  std::function<std::optional<int32_t>(Arguments&, Parameters null)> call;
};

template <typename Answer, typename... Types>
Export Describe(std::string_view name, Answer (*function)(Types...)) {
  return [&]<size_t... kIndex>(std::index_sequence<kIndex...>)->Export {
    return {name, (0u | ... | (std::is_pointer_v<Types> << kIndex)),
            [function]([[maybe_unused]] Arguments& arguments,
                       [[maybe_unused]] Parameters null) -> std::optional<int32_t> {
              if constexpr (std::is_same_v<Answer, int32_t>) {
                return function(arguments.Get<Types>(null >> kIndex & 1)...);
              } else {
                function(arguments.Get<Types>(null >> kIndex & 1)...);
                return std::nullopt;
              }
            }};
  }
  (std::index_sequence_for<Types...>());
}

#define EXPORT(name) Describe(#name, name),
const Export kExports[] = {
#include "exports.inc"
};
#undef EXPORT

struct Outcome {
  std::optional<int32_t> answer;
  uint32_t listed;  ///< how many documents the call listed
};

Outcome Call(const Export& function, Parameters null, bool hollow = false) {
  Arguments arguments;
  if (hollow) arguments.Hollow();
  const std::optional<int32_t> answer = function.call(arguments, null);
  if (function.name == "AddSchToSch") std::free(arguments.out_documents().items);
  return {answer, arguments.out_documents().count};
}

/// With sound arguments, with hollow ones, and with every choice of null pointers.
void CallInEveryWay(const Export& function) {
  std::cout << function.name << std::endl;
  Call(function, 0);
  Call(function, 0, /*hollow=*/true);
  for (Parameters null = function.pointers; null != 0; null = (null - 1) & function.pointers) {
    Call(function, null);
  }
}

class Misuse : public testing::Test {
 protected:
  void ExpectToFindTheAct() {
    ASSERT_EQ(site_.Open(), VRK_OK);
    ZAPROS1 query = test::Query({"закон о труде", "труде", {1}});
    SchalaE out;
    ASSERT_EQ(VrkSearchBd_AndSort(&query, Numbers({0}), nullptr, &out, test::kByDate, 0), VRK_OK);
    ASSERT_EQ(test::Names(out), "a1");
  }

  const test::CapturedMessages messages_;
  const test::Installation site_{
      test::Db(0, {"Reg_num: a1 | Vid_akt: 1 | Code_akt: Закон о труде || Текст о труде."})};
};

TEST_F(Misuse, EveryExportIsSafeBeforeTheStart) {
  for (const Export& function : kExports) {
    if (function.name != "VrkInit") CallInEveryWay(function);
  }
  ExpectToFindTheAct();
}

TEST_F(Misuse, EveryExportIsSafeAfterTheEndAndNoSearchFindsAnything) {
  ExpectToFindTheAct();
  VrkEnd();
  for (const Export& function : kExports) {
    CallInEveryWay(function);
    // The strategies hand back the list that they were given.
    if (!function.name.starts_with("VrkSearch") || Contains(function.name, "_Sort_")) continue;
    EXPECT_EQ(Call(function, 0).listed, 0u) << function.name;
  }
  ExpectToFindTheAct();
}

// A pointer that a function can do without leaves its answer as it is; any other gives
// VRK_BAD_ARGUMENT. Each call meets the databases freshly opened, as the sound one did.
TEST_F(Misuse, EveryExportAnswersNullPointersWithItsCodeWhileDatabasesAreOpen) {
  const auto call = [&](const Export& function, Parameters null, bool hollow = false) {
    EXPECT_EQ(site_.Open(), VRK_OK);
    EXPECT_EQ(VrkInitQEVN(), VRK_OK);
    return Call(function, null, hollow).answer;
  };
  for (const Export& function : kExports) {
    const std::optional<int32_t> sound = call(function, 0);
    call(function, 0, /*hollow=*/true);
    for (Parameters null = function.pointers; null != 0; null = (null - 1) & function.pointers) {
      const std::optional<int32_t> answer = call(function, null);
      if (answer) {
        EXPECT_THAT(*answer, testing::AnyOf(VRK_BAD_ARGUMENT, *sound))
            << function.name << " with null parameters " << null;
      }
    }
  }
}

TEST_F(Misuse, AHundredCyclesLeaveNoMoreOpenFilesThanOne) {
  size_t after_one = 0;
  for (int cycle = 1; cycle <= 100; ++cycle) {
    ExpectToFindTheAct();
    VrkEnd();
    if (cycle == 1) after_one = OpenFileCount();
  }
  EXPECT_EQ(OpenFileCount(), after_one);
}

}  // namespace
}  // namespace vrk::damage
