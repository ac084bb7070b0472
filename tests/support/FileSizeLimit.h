#pragma once
// Writes that fail part-way, as on a full disk: files cannot grow beyond a few bytes while a
// TFileSizeLimit exists (the write fails with "File too large" instead of raising a signal).
#include <signal.h>
#include <sys/resource.h>

namespace vexa::test {

class TFileSizeLimit {
 public:
  static constexpr rlim_t kLimitBytes = 64;
  TFileSizeLimit() {
    getrlimit(RLIMIT_FSIZE, &saved_);
    old_handler_ = signal(SIGXFSZ, SIG_IGN);
    rlimit limited = saved_;
    limited.rlim_cur = kLimitBytes;
    setrlimit(RLIMIT_FSIZE, &limited);
  }
  ~TFileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &saved_);
    signal(SIGXFSZ, old_handler_);
  }
  TFileSizeLimit(const TFileSizeLimit&) = delete;
  TFileSizeLimit& operator=(const TFileSizeLimit&) = delete;

 private:
  rlimit saved_{};
  sighandler_t old_handler_ = SIG_DFL;
};

}  // namespace vexa::test
