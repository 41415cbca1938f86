#pragma once

#include <string>

#include "alignment_files/read_result.h"

namespace curvestake::jobtext {

// A reader's refusal in Chinese from its kind and the fields it names ("第 4 行，点 “JD2”，E 列
// （“Ls1”）：“9O” 不是数"; "第 3 行含有既不是 UTF-8 也不是 GB18030 的字节…"); `message`, which only
// the reader words, for the refusals it does not tell apart (ReadProblem::Other).
std::string chineseReadErrorText(const road::ReadError& error, const std::string& message);

}  // namespace curvestake::jobtext
