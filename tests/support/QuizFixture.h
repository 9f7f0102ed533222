// A quiz file for tests: six questions, "Frage 1?" to "Frage 6?". Question i
// has the answers "Antwort i.0" to "Antwort i.3"; the right one is i % 4.
#pragma once

#include <string>

inline std::string SixQuestionQuiz() {
  std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<quiz>\n";
  for (int i = 1; i <= 6; ++i) {
    const std::string n = std::to_string(i);
    xml += "<item type=\"Text\" question=\"Frage " + n + "?\" solution=\"Antwort " + n + "." +
           std::to_string(i % 4) + "\" picturename=\"\">";
    for (int k = 0; k < 4; ++k) xml += "<answer>Antwort " + n + "." + std::to_string(k) + "</answer>";
    xml += "</item>\n";
  }
  return xml + "</quiz>\n";
}
