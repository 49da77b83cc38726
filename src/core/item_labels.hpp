#pragma once
// The number of an exercise, a question, a chapter or an episode with a
// colon after it is that item's label: "Bài 3: 144 : 12 = ?", "ข้อ 3:
// 144 ÷ 12", "Soal 4 : 15 : 3", "ข้อ 10.2:"). Its colon is a pause before what the item
// says, never a division, a ratio or a clock time, whatever follows it. A
// colon with a digit right after it stays for the other readers: a verse
// ("Chương 3:16"), a time ("ตอน 3:30").
//
// A pure function of its arguments; any thread; any bytes. Linear in the
// text: each colon looks back over its own number and one word.
#include <span>
#include <string>
#include <string_view>

namespace core {

struct ItemLabelWords {
  // Lower-case words right before the number of an item: "bài", "ข้อ",
  // "soal". Glued to what stands before them where words are.
  std::span<const std::string_view> item_words;
  // Whether words are written without spaces around them (Thai).
  bool glued = false;
};

namespace item_labels {

// Every label's colon becomes a comma, the pause the clean-up keeps.
void read_in_place(std::string& text, const ItemLabelWords& words);

}  // namespace item_labels
}  // namespace core
