// The limits of loading a picture: the decode's time limit counts the
// decode, not the window's own preparation that runs meanwhile, so a busy
// machine does not make a good picture look damaged; and a picture whose
// buffers need more memory than the machine has available is refused with
// a message before anything is allocated or changed.
#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <sys/resource.h>

#include <fx.h>
#include <FXPNGImage.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <utility>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include "ImageDecode.h"
#include "ImageFileRules.h"
#include "MainWindowFixture.h"
#include "MemoryRules.h"
#include "Table_lom2.h"

using namespace FX;

namespace {

std::vector<FXColor> pattern(int w, int h) {
  std::vector<FXColor> px((size_t)w * h);
  for (size_t i = 0; i < px.size(); ++i) px[i] = FXRGB((i * 37) & 255, (i * 91) & 255, (i / 7) & 255);
  return px;
}

std::string writePng(const std::string& name, int w, int h) {
  const std::vector<FXColor> px = pattern(w, h);
  FXFileStream s;
  EXPECT_TRUE(s.open(name.c_str(), FXStreamSave));
  fxsavePNG(s, px.data(), w, h);
  s.close();
  return name;
}

// Keeps the X server busy with another client for ms milliseconds, as a
// loaded machine does: the window's requests wait for it meanwhile.
class BusyDisplay {
public:
  explicit BusyDisplay(int ms) {
    display_ = XOpenDisplay(nullptr);
    if (!display_) return;
    XGrabServer(display_);
    XSync(display_, False);
    // The thread has started (and only sleeps) before the load forks its
    // decoding process: a thread caught starting, with a lock of the
    // sanitizers' allocator held, would leave the child without memory.
    std::promise<void> started;
    std::future<void> running = started.get_future();
    thread_ = std::thread([this, ms, &started]() {
      started.set_value();
      std::this_thread::sleep_for(std::chrono::milliseconds(ms));
      // Marked first: whatever waited for the display returns only after.
      released_ = true;
      XUngrabServer(display_);
      XSync(display_, False);
    });
    running.wait();
  }
  ~BusyDisplay() {
    if (thread_.joinable()) thread_.join();
    if (display_) XCloseDisplay(display_);
  }
  bool busy() const { return display_ != nullptr; }
  // The other client's time is up: it lets the display go.
  bool released() const { return released_; }

private:
  Display* display_ = nullptr;
  std::thread thread_;
  std::atomic<bool> released_{false};
};

}  // namespace

// In the library: the work done meanwhile takes longer than the decode
// may, while the decode itself is quick: the work waits until the
// decoding process has handed over every pixel (however busy the machine
// is), then goes on for longer than the time limit.
TEST(SandboxedDecode, WorkMeanwhileLongerThanTheTimeLimitKeepsAGoodPicture) {
  qgtest::TempDir dir;
  const std::string path = writePng(dir.path() + "/quick.png", 60, 40);
  const std::vector<FXColor> expected = pattern(60, 40);
  ImageDecode::Limits limits;
  limits.timeoutMs = 300;
  ImageDecode::DecodedPixels px;
  bool decodedMeanwhile = false;
  bool outlastedTheLimit = false;
  const auto start = std::chrono::steady_clock::now();
  const ImageDecode::Outcome outcome =
      ImageDecode::decodeImageFile(path.c_str(), "png", &px, limits, [&](int, int) {
        decodedMeanwhile = qgtest::runEventsUntil(nullptr, [&] {
          return px.capacity() >= expected.size() && std::equal(expected.begin(), expected.end(), px.data());
        });
        // A time limit counted from the start of the decode would have run
        // out twice over by the end of this work.
        outlastedTheLimit = qgtest::runEventsUntil(nullptr, [&] {
          return std::chrono::steady_clock::now() - start > std::chrono::milliseconds(2 * limits.timeoutMs);
        });
      });
  EXPECT_TRUE(decodedMeanwhile) << "the decoding process handed over no picture";
  EXPECT_TRUE(outlastedTheLimit);
  ASSERT_EQ(outcome, ImageDecode::DECODED);
  ASSERT_EQ(px.width(), 60);
  ASSERT_EQ(px.height(), 40);
  EXPECT_TRUE(std::equal(expected.begin(), expected.end(), px.data()));
}

// Through the window: its preparation waits on a display that another
// client keeps busy for longer than the decode's time limit (2 s for a
// small picture). The picture is shown, not refused as damaged.
TEST_F(MainWindowFixture, APictureIsShownWhenTheDisplayHoldsUpItsPreparation) {
  const std::string path = writePng("slow.png", 600, 400);
  makeWindow();
  qgtest::ModalScript script;
  bool loaded = false;
  bool heldUp = false;
  {
    BusyDisplay busy(2400);
    ASSERT_TRUE(busy.busy());
    loaded = w->loadImage(path.c_str());
    heldUp = busy.released();
  }
  EXPECT_TRUE(heldUp) << "the display did not hold up the preparation";
  EXPECT_TRUE(loaded);
  EXPECT_EQ(script.count(), 0u) << script.last().caption.text() << ": " << script.last().text.text();
  ASSERT_NE(w->image, nullptr);
  EXPECT_EQ(w->imageWidth, 600);
  const std::vector<FXColor> expected = pattern(600, 400);
  EXPECT_TRUE(std::equal(expected.begin(), expected.end(), w->originalPixelArray));
}

TEST(PictureMemory, WhatAPictureNeedsAndTheMessageOfOneRefused) {
  // 24 bytes a pixel while loading, 20 once loaded.
  EXPECT_EQ(ImageFileRules::pictureMemoryNeeded(20000, 20000), 9600000000LL);
  EXPECT_EQ(ImageFileRules::pictureMemoryNeeded(32767, 32767), 24LL * 32767 * 32767);
  EXPECT_EQ(ImageFileRules::pictureMemoryHeld(4000, 3000), 240000000LL);
  EXPECT_EQ(ImageFileRules::pictureMemoryHeld(0, 0), 0);
  EXPECT_STREQ(ImageFileRules::pictureTooLargeText(32767, 32767, 25768587576LL, 18300000000LL).text(),
               "The picture is 32,767 x 32,767 pixels (1073.7 megapixels). Showing it needs about 25.8 GB of "
               "memory, and this machine has 18.3 GB available.");
  EXPECT_STREQ(ImageFileRules::pictureTooLargeText(2000, 1500, 72000000LL, 10000000LL).text(),
               "The picture is 2,000 x 1,500 pixels (3.0 megapixels). Showing it needs about 72 MB of memory, "
               "and this machine has 10 MB available.");
  EXPECT_GT(ImageDecode::availableMemory(), 0) << "the system's figure";
}

// A picture refused for memory leaves the window as it was: the shown
// picture, its points and the title. The memory the shown picture gives
// back counts as available.
TEST_F(MainWindowFixture, APictureTooLargeForTheAvailableMemoryIsRefusedAndNothingChanges) {
  writePng("first.png", 2000, 1500);
  writePng("second.png", 2000, 1500);
  makeWindow();
  ASSERT_TRUE(w->loadImage("first.png"));
  w->curveData_TBL->setItemText(0, 3, "120");
  w->curveData_TBL->setItemText(0, 4, "80");
  FXImage* shown = w->image;
  const FXString title = w->getTitle();
  struct Case {
    long long available;  // besides the 60 MB the shown picture holds
    bool loads;
  };
  for (const Case& c : {Case{10000000LL, false}, Case{13000000LL, true}}) {
    SCOPED_TRACE(c.available);
    ImageDecode::setAvailableMemoryForTests(c.available);
    qgtest::ModalScript script;
    const bool loaded = w->loadImage("second.png");
    ImageDecode::setAvailableMemoryForTests(-1);
    EXPECT_EQ(loaded, c.loads);
    if (c.loads) {
      EXPECT_EQ(script.count(), 0u);
      EXPECT_NE(w->getTitle(), title);
      continue;
    }
    ASSERT_EQ(script.count(), 1u);
    EXPECT_EQ(script.last().kind, ModalSeam::ERROR_BOX);
    EXPECT_STREQ(script.last().caption.text(), "Error Loading Image");
    EXPECT_STREQ(script.last().text.text(),
                 "The picture is 2,000 x 1,500 pixels (3.0 megapixels). Showing it needs about 72 MB of memory, "
                 "and this machine has 70 MB available.");
    EXPECT_EQ(w->image, shown);
    EXPECT_EQ(w->imageView->getImage(), shown);
    EXPECT_EQ(w->imageWidth, 2000);
    EXPECT_NE(w->originalPixelArray, nullptr);
    EXPECT_EQ(w->getTitle(), title);
    EXPECT_STREQ(w->curveData_TBL->getItemText(0, 3).text(), "120");
    EXPECT_TRUE(w->buttonsEnabled);
  }
}

// The process's own limit on its address space leaves less than the
// machine has: a picture whose buffers need more than that is refused
// with the figure the limit leaves, not loaded until memory runs out; a
// picture that fits still loads. (Builds with AddressSanitizer take
// terabytes of address space and take no limit.)
TEST_F(MainWindowFixture, APictureIsRefusedWhenTheProcesssOwnLimitLeavesTooLittle) {
  if (!ImageDecode::addressSpaceLimited()) GTEST_SKIP() << "no address-space limit in this build (AddressSanitizer)";
  writePng("large.png", 5000, 3400);  // needs 408 MB
  writePng("fits.png", 1000, 800);    // needs 19.2 MB
  makeWindow();
  qgtest::ModalScript script;
  struct rlimit normal;
  ASSERT_EQ(getrlimit(RLIMIT_AS, &normal), 0);
  const long long inUse = MemoryRules::statusBytes(qgtest::readFile("/proc/self/status"), "VmSize:");
  ASSERT_GT(inUse, 0);
  struct rlimit small = normal;
  small.rlim_cur = (rlim_t)(inUse + (300LL << 20));
  ASSERT_EQ(setrlimit(RLIMIT_AS, &small), 0);
  const bool largeLoaded = w->loadImage("large.png");
  const bool fitsLoaded = w->loadImage("fits.png");
  setrlimit(RLIMIT_AS, &normal);
  EXPECT_FALSE(largeLoaded);
  ASSERT_GE(script.count(), 1u);
  const ModalSeam::Request& box = script.requests().front();
  EXPECT_EQ(box.kind, ModalSeam::ERROR_BOX);
  EXPECT_STREQ(box.caption.text(), "Error Loading Image");
  const std::string text = box.text.text();
  EXPECT_EQ(text.find("The picture is 5,000 x 3,400 pixels (17.0 megapixels). Showing it needs about 408 MB of "
                      "memory, and this machine has "),
            0u)
      << text;
  // Less than the 300 MB the limit left (the window took some since).
  const size_t at = text.find("has ") + 4;
  EXPECT_LE(std::stod(text.substr(at)), 315.0) << text;
  EXPECT_TRUE(fitsLoaded);
  EXPECT_EQ(script.count(), 1u);
  EXPECT_EQ(w->imageWidth, 1000);
}

// Run by scripts/check-memory-limit.sh inside a control group of 600 MB
// (QG_MEMORY_LIMIT_CHECK set): a sound 6000 x 6000 picture, whose buffers
// need 864 MB, is refused with the loading error box, where the system
// ended the program before; the window carries on, and a picture that fits
// under the limit loads.
TEST_F(MainWindowFixture, UnderAControlGroupLimitABigPictureIsRefusedAndOneThatFitsLoads) {
  if (!getenv("QG_MEMORY_LIMIT_CHECK"))
    GTEST_SKIP() << "runs inside a memory control group of scripts/check-memory-limit.sh";
  // Plain pictures: quick to write.
  for (const auto& p : {std::make_pair("big.png", 6000), std::make_pair("fits.png", 3000)}) {
    const std::vector<FXColor> px((size_t)p.second * p.second, FXRGB(200, 220, 240));
    FXFileStream s;
    ASSERT_TRUE(s.open(p.first, FXStreamSave));
    ASSERT_TRUE(fxsavePNG(s, px.data(), p.second, p.second));
  }
  makeWindow();
  w->show(PLACEMENT_SCREEN);
  w->xyValues_TBL->setItemText(0, 0, "1.5");
  qgtest::ModalScript script;
  EXPECT_FALSE(w->loadImage("big.png"));
  ASSERT_EQ(script.count(), 1u);
  EXPECT_EQ(script.last().kind, ModalSeam::ERROR_BOX);
  EXPECT_STREQ(script.last().caption.text(), "Error Loading Image");
  const std::string text = script.last().text.text();
  EXPECT_EQ(text.find("The picture is 6,000 x 6,000 pixels (36.0 megapixels). Showing it needs about 864 MB of "
                      "memory, and this machine has "),
            0u)
      << text;
  std::printf("refused: %s\n", text.c_str());
  // The window carries on, with its tables.
  EXPECT_STREQ(w->xyValues_TBL->getItemText(0, 0).text(), "1.5");
  EXPECT_TRUE(w->loadImage("fits.png"));
  EXPECT_EQ(script.count(), 1u) << script.last().text.text();
  EXPECT_EQ(w->imageWidth, 3000);
  EXPECT_EQ(w->originalPixelArray[3000 * 3000 - 1], FXRGB(200, 220, 240));
}
