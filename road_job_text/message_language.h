#pragma once

#include <string_view>

// The language a program speaks to its user.
namespace curvestake::jobtext {

enum class Language { English, Chinese };

// The language the POSIX locale variables ask for, as setlocale takes them: the first of
// LC_ALL, LC_MESSAGES and LANG that is set and not empty decides; a value starting with "zh"
// (zh_CN.UTF-8, zh_TW, zh) asks for Chinese, anything else (C, POSIX, en_US) for English.
// Null stands for a variable that is not set.
Language localeLanguage(const char* lcAll, const char* lcMessages, const char* lang);

// localeLanguage of this process's environment.
Language environmentLanguage();

// One text in both languages, the one `language` asks for.
inline std::string_view inLanguage(Language language, std::string_view english,
                                   std::string_view chinese) {
  return language == Language::Chinese ? chinese : english;
}

}  // namespace curvestake::jobtext
