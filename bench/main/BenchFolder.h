/*
 * Ties a temporary directory to an object's lifetime, with a name made from the process id and a
 * counter so that folders in one process differ.
 */
#pragma once
// A fresh folder for one benchmark, removed afterwards.
#include <filesystem>
#include <string>

#include <unistd.h>

namespace kr::bench {

class BenchFolder {
 public:
  BenchFolder() {
    static int counter = 0;
    path_ = std::filesystem::temp_directory_path() /
            ("kr-bench-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~BenchFolder() {
    // A failed removal is ignored, as throwing from a destructor would end the program.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

}  // namespace kr::bench
