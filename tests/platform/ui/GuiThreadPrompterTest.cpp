/*
 * Checks that a question put to the prompter from either thread reaches the wrapped prompter on
 * the application's thread, and that the scripted answers come back in order: Yes to the direct
 * call, No to the worker.
 */
#include "platform/ui/GuiThreadPrompter.h"

#include <QApplication>
#include <QThread>
#include <gtest/gtest.h>

#include "platform/prompt/ScriptedPrompter.h"

namespace kr::platform {
namespace {

// Records the thread each message is asked on.
class ThreadRecordingPrompter : public ScriptedPrompter {
 public:
  MessageResult message(const MessageRequest& request) override {
    threads.push_back(QThread::currentThread());
    return ScriptedPrompter::message(request);
  }
  std::vector<QThread*> threads;
};

TEST(GuiThreadPrompter, AQuestionFromAWorkerIsAskedOnTheWindowsThreadAndAnswered) {
  ThreadRecordingPrompter recording;
  recording.messageAnswers = {MessageResult::Yes, MessageResult::No};
  GuiThreadPrompter prompter(recording);

  MessageRequest here;
  here.text = "on the windows' thread";
  MessageRequest there;
  there.text = "from a worker";
  EXPECT_EQ(prompter.message(here), MessageResult::Yes);
  MessageResult fromWorker = MessageResult::Cancel;
  QThread* worker = QThread::create([&] { fromWorker = prompter.message(there); });
  // The worker's question is answered through this thread's event loop, so the wait runs in 10 ms
  // slices with events handled in between; one unbounded wait would leave both threads waiting on
  // each other.
  worker->start();
  while (!worker->wait(10)) QApplication::processEvents();
  delete worker;

  EXPECT_EQ(fromWorker, MessageResult::No);
  ASSERT_EQ(recording.threads.size(), 2u);
  EXPECT_EQ(recording.threads[0], QApplication::instance()->thread());
  EXPECT_EQ(recording.threads[1], QApplication::instance()->thread());
  EXPECT_EQ(recording.messages[1].text, "from a worker");
}

}  // namespace
}  // namespace kr::platform
