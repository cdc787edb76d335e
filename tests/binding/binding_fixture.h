// Shared set-up of the tests against the recording toolkit: a fresh record
// of calls and one live application, as a Fortran program starts.
#ifndef BINDING_FIXTURE_H
#define BINDING_FIXTURE_H

#include "application.h"
#include "appwrap.h"
#include "double/recording_toolkit.h"
#include "heap_watch.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

class BindingTest : public ::testing::Test {
protected:
  void SetUp() override {
    recording::reset();
    new_app__();
    appwrap::CallBackId = 0;
    recording::clear_calls();
  }
  void TearDown() override { heap_watch::fail_after(-1); }

  static const std::vector<std::string> &calls() { return recording::calls(); }
  // The calls whose line starts with prefix.
  static std::vector<std::string> calls_of(const std::string &prefix) {
    std::vector<std::string> out;
    for (const auto &c : recording::calls())
      if (c.rfind(prefix, 0) == 0)
        out.push_back(c);
    return out;
  }
  // Every text the toolkit received has been freed again.
  static void expect_texts_released() {
    for (const void *t : recording::received_texts())
      EXPECT_FALSE(heap_watch::live(t)) << "text still allocated: " << static_cast<const char *>(t);
  }
  template <typename T> static T *record(int32_t handle) { return appwrap::record_of<T>(handle); }
};

inline int32_t len(const std::string &field) {
  return static_cast<int32_t>(field.size());
}

#endif
