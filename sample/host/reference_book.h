// The names that the installation's reference book gives to the codes of the cards.
#pragma once

#include <cstdint>
#include <string>

namespace host {

/// Needs a started engine. Names are UTF-8; what the book lacks is named by its code or number.
class ReferenceBook {
 public:
  /// An installation need not have a book.
  explicit ReferenceBook(const std::string& main_ini);
  ReferenceBook(const ReferenceBook&) = delete;
  ReferenceBook& operator=(const ReferenceBook&) = delete;
  ~ReferenceBook();

  /// `field` is the card's field, such as "Vid_akt".
  std::string NameOf(const char* field, uint32_t code) const;
  std::string NameOfRubric(const std::string& number) const;

 private:
  std::string path_;
};

}  // namespace host
