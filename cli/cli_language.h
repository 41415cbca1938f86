#pragma once

#include <string>
#include <string_view>

#include "road_job_text/message_language.h"

// The language the command line speaks: English, or Chinese when the locale asks for it
// (road_job_text/message_language.h). The calculator's results text is the window's and stays
// as it is in either.
namespace curvestake::cli {

jobtext::Language messageLanguage();

// The text in the command line's language.
inline std::string said(std::string_view english, std::string_view chinese) {
  return std::string(jobtext::inLanguage(messageLanguage(), english, chinese));
}

// The system's reason for errno `error`: strerror's words in English, the common ones in
// Chinese.
std::string systemErrorText(int error);

}  // namespace curvestake::cli
