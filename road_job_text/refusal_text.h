#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "road_job/job_refusal.h"
#include "road_job/road_job.h"
#include "road_job_text/message_language.h"

// The road job's refusals in words, one line of UTF-8, in English or in Chinese. Both front ends
// word them here: the command line names the file or option to blame first ("design.csv: JD3:
// the radius 12 m is below 15 m, …"), the window names the point or field alone ("JD3：R 12 m
// 短于 15 m，…").
namespace curvestake::jobtext {

// Where a refusal happened, as the front end knows it.
struct RefusalPlace {
  // The job refused, once its files are read: its tables name the points and rows. None for a
  // refusal met while reading them.
  const roadjob::RoadJob* job = nullptr;
  // The file or option to blame as the user gave it ("design.csv", "--interval"); empty in a
  // window, whose messages name the point or the field.
  std::string subject;
  // A section or earthwork table's rows as its file numbers them (the refused input's); none:
  // its rows counted from 1.
  const std::vector<int>* fileRows = nullptr;
  // Measured points or slope-stake points typed before those read from a file: a file's points
  // are counted from its first.
  std::size_t typedPoints = 0;
  // The cross slopes are a table (a file) rather than one pair of slopes.
  bool crossSlopeTable = false;
  // The stake interval asked (m), named when it gives too many stakes.
  double interval = 0;
};

std::string refusalText(const roadjob::JobRefusal& refusal, const RefusalPlace& place,
                        Language language);

// The command line's wording, English; "SUBJECT: REASON".
std::string englishRefusalText(const roadjob::JobRefusal& refusal, const RefusalPlace& place);

// The window's wording, Chinese; "SUBJECT：POINT：REASON", without the subject in a window. A
// reader's refusal of a file says its row, column and what is wrong in Chinese where the reader
// gave them.
std::string chineseRefusalText(const roadjob::JobRefusal& refusal, const RefusalPlace& place);

// The element method's refusal of an element table in Chinese, without the row it names
// ("长度 0 须大于 0").
std::string chineseElementText(const road::ElementTableError& error);

// A number as a message shows it: the fewest decimals that read back to it, never an exponent
// below 1e15 ("1000000000", "0.001", "-2.5").
std::string messageNumberText(double value);

}  // namespace curvestake::jobtext
