// The cleaning pipeline's table of steps, its flags, its masking steps and
// its final clean-up, each through the step that does it.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "lang/en/top_words.hpp"
#include "lang/vi/abbreviations/tables.hpp"
#include "lang/vi/pipeline.hpp"
#include "table_cases.hpp"

namespace {

namespace vi = lang::vi;

using tests::expect_cases;
using tests::expect_unchanged;

// One step run alone on a fresh state; the state is kept for inspection.
struct StepRun {
  vi::PipelineState state;
  std::string out;
};

StepRun run_step(int number, std::string_view text, bool english_ctx = false) {
  StepRun r;
  r.state.flags.english_ctx = english_ctx;
  r.out = vi::run_steps(text, r.state, number, number);
  return r;
}

auto step(int number) {
  return [number](const std::string& text) { return run_step(number, text).out; };
}

TEST(ViPipelineTable, StepsZeroToFiftyTwoInOrder) {
  const auto steps = vi::pipeline_steps();
  ASSERT_FALSE(steps.empty());
  // The last step, which makes the result, is step 52.
  EXPECT_EQ(steps.back().number, 52);
  std::set<std::string_view> names;
  for (size_t i = 0; i < steps.size(); ++i) {
    EXPECT_EQ(steps[i].number, static_cast<int>(i));
    EXPECT_FALSE(steps[i].name.empty());
    EXPECT_TRUE(names.insert(steps[i].name).second) << steps[i].name;
    EXPECT_NE(steps[i].run, nullptr);
  }
}

TEST(ViPipelineTable, EnglishContextDecidesWhichStepsRun) {
  const std::set<int> english_only = {8};
  const std::set<int> english_clear = {12, 13, 14, 15, 17, 18, 46};
  for (const vi::Step& s : vi::pipeline_steps()) {
    const vi::Runs want = english_only.contains(s.number)    ? vi::Runs::english_set
                          : english_clear.contains(s.number) ? vi::Runs::english_clear
                                                             : vi::Runs::always;
    EXPECT_EQ(s.runs, want) << "step " << s.number << " " << s.name;
  }
}

TEST(ViPipelineFlags, HasVi) {
  const struct {
    const char* text;
    bool has_vi;
  } cases[] = {
      {"", false},          {"plain ASCII 123 !?", false}, {"xin chào", true}, {"Привет", true},
      {"\u00AA", true},     {"\u00BA", true},              {"µ", true},        {"² ½ € ∑", false},
      {"\u00A0\u00A7", false},
  };
  for (const auto& c : cases) EXPECT_EQ(vi::stage_detect_context(c.text, false).has_vi, c.has_vi) << c.text;
}

TEST(ViPipelineFlags, EnglishContext) {
  ASSERT_TRUE(lang::en::top_words::contains("the") && lang::en::top_words::contains("cat"));
  const struct {
    const char* text;
    bool math_ctx;
    bool english;
  } cases[] = {
      {"This is a test", false, true},   // "a" is too short to count
      {"THIS IS A TEST", false, false},  // no lower-case letter
      {"the cat", false, true},          // two common words
      {"The cat", false, false},         // "The" is not all lower case, and only two words
      {"xin chao ban", false, true},     // three plain words, whatever the language
      {"This is a tést", false, false},  // an accented letter
      {"This is a test", true, false},   // a <math> tag
      {"ab1 cd2 ef3", false, false},     // runs glued to digits are no words
      {"Xin chào World", false, false},
      {"", false, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(vi::stage_detect_context(c.text, c.math_ctx).english_ctx, c.english) << c.text;
  }
}

TEST(ViPipelineFlags, StepsZeroAndOneSetTheFlags) {
  vi::PipelineState state;
  EXPECT_EQ(vi::run_steps("This is a test", state, 0, 1), "This is a test");
  EXPECT_FALSE(state.flags.has_vi);
  EXPECT_TRUE(state.flags.english_ctx);
  vi::PipelineState math;
  math.math_ctx = true;
  vi::run_steps("This is a test", math, 0, 1);
  EXPECT_FALSE(math.flags.english_ctx);
}

TEST(ViPipelineMasks, PlaceholdersAreMaskedInLowerCase) {
  const StepRun r = run_step(2, "\u0138ENTOKEN3");
  EXPECT_EQ(r.out, "\u0138maskaaaamask");
  ASSERT_EQ(r.state.masks.size(), 1u);
  EXPECT_EQ(r.state.masks[0].second, "\u0138entoken3");
  const StepRun two = run_step(2, "a \u0138ENTOKEN0 b \u0138ENTOKEN12 c");
  EXPECT_EQ(two.out, "a \u0138maskaaaamask b \u0138maskaaabmask c");
  EXPECT_EQ(two.state.masks[1].second, "\u0138entoken12");
  // Without the kra it is the caller's own word, in any letter case.
  expect_unchanged(step(2), {"ENTOKEN", "TOKEN1", "ENTOKENx1", "ENTOKEN3", "entoken3", "EnToKeN3", "a ENTOKEN0 b",
                             "x\u0138 ENTOKEN1"});
}

TEST(ViPipelineMasks, EarlyExceptions) {
  ASSERT_NE(vi::RE_EARLY_EXCEPTIONS(), nullptr);
  const struct {
    const char* text;
    const char* out;
    const char* saved;
  } cases[] = {
      {"ThS Lan", "\u0138maskaaaamask Lan", "thạc sĩ"},
      {"Bộ GD&ĐT", "Bộ \u0138maskaaaamask", "giáo dục đào tạo"},
  };
  for (const auto& c : cases) {
    const StepRun r = run_step(5, c.text);
    EXPECT_EQ(r.out, c.out);
    ASSERT_EQ(r.state.masks.size(), 1u);
    EXPECT_EQ(r.state.masks[0].second, c.saved);
  }
  // The keys with "&" or a lower-case letter right before a capital, each
  // masked as its own reading; other keys are left for later steps.
  for (const char* key : {"arXiv", "SaaS", "ThS", "GD&ĐT", "TN&MT", "KH&CN", "LĐ-TB&XH", "KH&ĐT", "TT&TT", "VH-TT&DL",
                          "CT&XH"}) {
    const StepRun r = run_step(5, std::string("về ") + key + " nhé");
    EXPECT_EQ(r.out, "về \u0138maskaaaamask nhé") << key;
    ASSERT_EQ(r.state.masks.size(), 1u) << key;
    EXPECT_EQ(r.state.masks[0].second, *lang::vi::resources::COMBINED_EXCEPTIONS().get(key)) << key;
  }
  // Letter case is exact, and a key glued to a word is no match.
  expect_unchanged(step(5), {"ths", "THS", "xThS", "ThSy", "gd&đt", "UBND", "TP.HCM"});
}

TEST(ViPipelineMasks, EmailAddressesAreMaskedAsRead) {
  const StepRun r = run_step(3, "gửi abc@gmail.com nhé");
  EXPECT_EQ(r.out, "gửi \u0138maskaaaamask nhé");
  ASSERT_EQ(r.state.masks.size(), 1u);
  const std::string saved(r.state.masks[0].second);
  EXPECT_NE(saved.find("a còng"), std::string::npos) << saved;
  EXPECT_NE(saved.find("chấm"), std::string::npos) << saved;
  const StepRun english = run_step(3, "mail abc@gmail.com", true);
  EXPECT_NE(english.state.masks[0].second.find("at"), std::string::npos) << english.state.masks[0].second;
}

TEST(ViPipelineMasks, TechnicalTokens) {
  const auto exception = [](const char* key) {
    return std::string(*lang::vi::resources::COMBINED_EXCEPTIONS().get(key));
  };
  // A dashed phrase is written back as words, unmasked.
  const StepRun phrase = run_step(4, "a state-of-the-art idea");
  EXPECT_EQ(phrase.out, "a state of the art idea");
  EXPECT_EQ(phrase.state.masks.size(), 0u);
  // A whole exception key is masked as its reading.
  const StepRun key = run_step(4, "Bộ VH-TT-DL");
  EXPECT_EQ(key.out, "Bộ \u0138maskaaaamask");
  EXPECT_EQ(key.state.masks[0].second, "văn hóa thể thao du lịch");
  // In English context it is read as a technical token instead.
  const StepRun english = run_step(4, "VH-TT-DL", true);
  EXPECT_EQ(english.out, "\u0138maskaaaamask");
  EXPECT_NE(english.state.masks[0].second, "văn hóa thể thao du lịch");
  // A token that only holds a key: the key is read and hidden, the rest
  // stays for the later steps.
  const StepRun held = run_step(4, "Quyet-dinh-123-UBND.pdf");
  EXPECT_EQ(held.out, "Quyet-dinh-123- \u0138maskaaaamask .pdf");
  EXPECT_EQ(held.state.masks[0].second, exception("UBND"));
  const StepRun two = run_step(4, "UBND-HN-VP");
  EXPECT_EQ(two.state.masks[0].second, exception("UBND"));
  EXPECT_EQ(two.out.find("UBND"), std::string::npos) << two.out;
  // Any other token is masked as read.
  const StepRun file = run_step(4, "mở bao_cao.xlsx");
  EXPECT_EQ(file.out, "mở \u0138maskaaaamask");
  EXPECT_EQ(file.state.masks[0].second.find_first_of("0123456789_."), std::string::npos);
}

TEST(ViPipelineMasks, EnglishSpansAreMaskedAsWritten) {
  const StepRun r = run_step(45, "a \u0138__start_en__t-shirt\u0138__end_en__ b <EN>Hi</EN>");
  EXPECT_EQ(r.out, "a \u0138maskaaaamask b \u0138maskaaabmask");
  EXPECT_EQ(r.state.masks[0].second, "\u0138__start_en__t-shirt\u0138__end_en__");
  EXPECT_EQ(r.state.masks[1].second, "<EN>Hi</EN>");
  // A marker without its partner stays.
  expect_unchanged(step(45), {"\u0138__start_en__ x", "x \u0138__end_en__", "<en> x", "\u0138__start_en__x</en>"});
}

TEST(ViPipelineMasks, StepsFortyFiveToFiftyReadAnEnglishSpan) {
  vi::PipelineState state;
  EXPECT_EQ(vi::run_steps("\u0138__start_en__t-shirt\u0138__end_en__", state, 45, 50), "<en>t shirt</en>");
  vi::PipelineState lone;
  EXPECT_EQ(vi::run_steps("\u0138__start_en__ xin", lone, 45, 50), "<en> xin");
}

TEST(ViPipelineMasks, UnmaskingLeavesNoKey) {
  vi::PipelineState state;
  const std::string address = state.masks.mask("a còng b chấm com");
  const std::string span = state.masks.mask("\u0138__start_en__" + address + "\u0138__end_en__");
  EXPECT_EQ(vi::run_steps("gửi " + span, state, 48, 48), "gửi \u0138__start_en__a còng b chấm com\u0138__end_en__");
}

TEST(ViPipelineCleanup, MarkersAndDashes) {
  expect_cases(step(49), {
      {"\u0138__start_en__x\u0138__end_en__", "<en>x</en>"},
      {"__START_EN__x", "__START_EN__x"},
      // the markers' spelling without the kra: what a caller can write
      {"__start_en__x__end_en__", "__start_en__x__end_en__"},
  });
  expect_cases(step(50), {
      {"t-shirt snake_case __", "t shirt snake case   "},
      {"<en>a-b</en>", "<en>a b</en>"},
  });
}

TEST(ViPipelineCleanup, Punctuation) {
  expect_cases(step(51), {
      {"wait...!!", "wait!"},
      {"really?!", "really?"},
      {"hello .", "hello."},
      {"a,b", "a, b"},
      {",,,", ","},
      {"a\tb\u00A0c", "a b c"},
      {"a\nb", "a\nb"},
      {"a\n.", "a."},
      {"x, . y", "x. y"},
      {"a.<en>b</en>", "a.<en>b</en>"},
      {"a , b", "a, b"},
      {"x . . . y", "x. y"},
  });
  expect_unchanged(step(51), {"3,5", "1.000", ""});
}

TEST(ViPipelineCleanup, Result) {
  expect_cases(step(52), {
      {"", ""},
      {" \n\t ", ""},
      {",", ""},
      {", xin chào", " xin chào"},
      {",,XIN Chào,,", "xin chào"},
      {"  Ừ ĐÚNG  ", "ừ đúng"},
      {"<en>x</en>", "<en>x</en>"},
  });
}

TEST(ViPipeline, EmptyAndBlankTexts) {
  EXPECT_EQ(vi::clean_vietnamese_text_ctx("", false), "");
  EXPECT_EQ(vi::clean_vietnamese_text_ctx(" \t\n ", false), "");
  EXPECT_EQ(vi::clean_vietnamese_text_ctx(",,,", false), "");
}

}  // namespace
