// Where the desktop host keeps its records: the app decides (its data folder); the host only names the
// file, always one of its own fixed names, never a name that comes from the game or a player.
#pragma once

#include <string>

namespace game {

class HostFiles {
 public:
  virtual ~HostFiles() = default;
  virtual void Append(const std::string& name, const std::string& line) = 0;  // one line, no newline
  virtual void Write(const std::string& name, const std::string& text) = 0;   // replaces the file
};

}  // namespace game
