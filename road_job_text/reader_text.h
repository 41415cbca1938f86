#pragma once

#include <string>

#include "alignment_files/read_result.h"

namespace curvestake::jobtext {

// A reader's refusal in Chinese where the reader told what is wrong with a cell ("第 4 行，点
// “JD2”，E 列（“Ls1”）：“9O” 不是数"); otherwise its own `message`, which only the reader words.
std::string chineseReadErrorText(const road::ReadError& error, const std::string& message);

}  // namespace curvestake::jobtext
