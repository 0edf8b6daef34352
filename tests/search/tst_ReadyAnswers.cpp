#include "search/ReadyAnswers.h"

#include <QtTest>

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

// The answers made ahead of the walk: given only for the very file, in the
// very state, they were made on, and never more than the window holds.
class tst_ReadyAnswers : public QObject
{
    Q_OBJECT

private slots:
    void onlyTheSameFile_data();
    void onlyTheSameFile();
    void passedAnswersMakeRoom();
    void fileMetTwiceKeepsItsLatest();
    void readWhileWritten();
    void everyOutcomeKept_data();
    void everyOutcomeKept();
};

namespace {

using Text::MatchOutcome;

// What Take gives, as a number: -1 none, else the outcome.
int Took(ReadyAnswers &answers, const Platform::FileIdentity &id)
{
    const std::optional<MatchOutcome> got = answers.Take(id);
    return got ? int(*got) : -1;
}

Platform::FileIdentity Id(ino_t ino)
{
    Platform::FileIdentity id;
    id.dev = 0x801;
    id.ino = ino;
    id.size = 1234;
    id.mtimeNs = 1700000000123456789;
    id.ctimeNs = 1700000001987654321;
    return id;
}

} // namespace

void tst_ReadyAnswers::onlyTheSameFile_data()
{
    QTest::addColumn<int>("change");
    QTest::addColumn<int>("expected");
    QTest::newRow("same identity") << 0 << 1;
    QTest::newRow("other size") << 1 << -1;
    QTest::newRow("other modification time") << 2 << -1;
    QTest::newRow("only the change time differs") << 3 << -1;
    QTest::newRow("a nanosecond later change") << 4 << -1;
    QTest::newRow("other inode") << 5 << -1;
    QTest::newRow("other device") << 6 << -1;
}

void tst_ReadyAnswers::onlyTheSameFile()
{
    QFETCH(int, change);
    QFETCH(int, expected);
    ReadyAnswers answers;
    const Platform::FileIdentity made = Id(42);
    QVERIFY(answers.Put(made, 7, 0, MatchOutcome::Match));
    Platform::FileIdentity seen = made;
    switch (change) {
    case 1: seen.size += 1; break;
    case 2: seen.mtimeNs += 1000000000; break;
    case 3: seen.ctimeNs += 1000000000; break;
    case 4: seen.ctimeNs += 1; break;
    case 5: seen.ino += 1; break;
    case 6: seen.dev += 1; break;
    default: break;
    }
    QCOMPARE(answers.Waiting(seen), expected == 1);
    QCOMPARE(Took(answers, seen), expected);
    // Used up, or thrown away for a file that changed; another file's look
    // leaves it for its own.
    const bool otherFile = seen.ino != made.ino || seen.dev != made.dev;
    QCOMPARE(Took(answers, made), otherFile ? 1 : -1);
    const ReadyAnswers::Counts c = answers.Stats();
    QCOMPARE(c.taken, uint64_t(expected == 1 || otherFile));
    QCOMPARE(c.refused, uint64_t(expected != 1 && !otherFile));
}

// A full set makes room with the answers the walk has passed, never with
// those still ahead of it.
void tst_ReadyAnswers::passedAnswersMakeRoom()
{
    ReadyAnswers answers;
    std::vector<ino_t> kept;
    ino_t refused = 0;
    for (ino_t i = 1; i <= ino_t(ReadyAnswers::Capacity) + 1; ++i) {
        if (!answers.Put(Id(i), 10, 0, MatchOutcome::Match)) {
            refused = i;
            break;
        }
        kept.push_back(i);
    }
    QVERIFY2(refused != 0, "no set ever filled up");
    QCOMPARE(answers.Stats().full, uint64_t(1));
    // Every answer kept is still ahead of the walk: no room.
    QVERIFY(!answers.Put(Id(refused), 11, 9, MatchOutcome::Match));
    // The walk has passed them: one of its set gives way.
    QVERIFY(answers.Put(Id(refused), 11, 10, MatchOutcome::Match));
    QVERIFY(answers.Waiting(Id(refused)));
    const auto waiting = std::count_if(kept.begin(), kept.end(), [&](ino_t i) { return answers.Waiting(Id(i)); });
    QCOMPARE(std::size_t(waiting), kept.size() - 1);
}

// Two masks, or two hard links: one file is tested for two steps; its
// latest answer is the one kept.
void tst_ReadyAnswers::fileMetTwiceKeepsItsLatest()
{
    ReadyAnswers answers;
    QVERIFY(answers.Put(Id(3), 10, 0, MatchOutcome::Match));
    QVERIFY(answers.Put(Id(3), 20, 0, MatchOutcome::NoMatch));
    QCOMPARE(Took(answers, Id(3)), 0);
    QCOMPARE(Took(answers, Id(3)), -1);
}

// The walk reads while a thread writes, neither waiting: an answer given is
// always whole, the very one made for that file.
void tst_ReadyAnswers::readWhileWritten()
{
    ReadyAnswers answers;
    constexpr uint64_t kSteps = 200000;
    std::atomic<uint64_t> passed{0};
    const auto outcomeOf = [](uint64_t step) { return MatchOutcome(step % 3); };
    std::thread writer([&] {
        for (uint64_t step = 1; step <= kSteps; ++step) {
            // Within a window ahead of the reader, as the read-ahead keeps.
            while (step > passed.load() + 4096) {
                std::this_thread::yield();
            }
            answers.Put(Id(ino_t(step)), step, passed.load(), outcomeOf(step));
        }
    });
    uint64_t taken = 0;
    for (uint64_t step = 1; step <= kSteps; ++step) {
        const int got = Took(answers, Id(ino_t(step)));
        if (got != -1) {
            QCOMPARE(got, int(outcomeOf(step)));
            ++taken;
        }
        passed.store(step);
    }
    writer.join();
    const ReadyAnswers::Counts c = answers.Stats();
    QCOMPARE(c.taken, taken);
    QCOMPARE(c.refused, uint64_t(0));
    QVERIFY(ReadyAnswers::Bytes() <= (1u << 20));
}

// An answer is what the test said: a "cut short" kept as "no match" would
// lose the run's count of files a runaway pattern could not judge.
void tst_ReadyAnswers::everyOutcomeKept_data()
{
    QTest::addColumn<int>("outcome");
    QTest::newRow("match") << int(MatchOutcome::Match);
    QTest::newRow("no match") << int(MatchOutcome::NoMatch);
    QTest::newRow("cut short") << int(MatchOutcome::CutShort);
}

void tst_ReadyAnswers::everyOutcomeKept()
{
    QFETCH(int, outcome);
    ReadyAnswers answers;
    QVERIFY(answers.Put(Id(9), 3, 0, MatchOutcome(outcome)));
    QVERIFY(answers.Waiting(Id(9)));
    QCOMPARE(Took(answers, Id(9)), outcome);
    QCOMPARE(Took(answers, Id(9)), -1);
}

QTEST_MAIN(tst_ReadyAnswers)
#include "tst_ReadyAnswers.moc"
