#include "search/ReadyAnswers.h"

#include <QtTest>

// The answers made ahead of the walk: given only for the very file, in the
// very state, they were made on, and never more than the window holds.
class tst_ReadyAnswers : public QObject
{
    Q_OBJECT

private slots:
    void onlyTheSameFile_data();
    void onlyTheSameFile();
    void passedAnswersAreForgotten();
    void fileMetTwiceKeepsItsLatest();
    void bounded();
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

MatchOutcome Holds(bool holds)
{
    return holds ? MatchOutcome::Match : MatchOutcome::NoMatch;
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
    QVERIFY(answers.Put(made, 7, MatchOutcome::Match));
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

void tst_ReadyAnswers::passedAnswersAreForgotten()
{
    ReadyAnswers answers;
    for (ino_t i = 1; i <= 10; ++i) {
        QVERIFY(answers.Put(Id(i), uint64_t(i) * 10, Holds(i % 2 == 0)));
    }
    answers.Forget(50);   // steps 10..50 passed
    QCOMPARE(answers.Size(), size_t(5));
    QCOMPARE(Took(answers, Id(5)), -1);
    QCOMPARE(Took(answers, Id(6)), 1);
    QCOMPARE(Took(answers, Id(7)), 0);
    answers.Forget(UINT64_MAX);
    QCOMPARE(answers.Size(), size_t(0));
}

// Two masks, or two hard links: one file is tested for two steps. Forgetting
// the first step must leave the answer for the second.
void tst_ReadyAnswers::fileMetTwiceKeepsItsLatest()
{
    ReadyAnswers answers;
    QVERIFY(answers.Put(Id(3), 10, MatchOutcome::Match));
    QVERIFY(answers.Put(Id(3), 20, MatchOutcome::Match));
    answers.Forget(10);
    QCOMPARE(Took(answers, Id(3)), 1);
}

void tst_ReadyAnswers::bounded()
{
    ReadyAnswers answers;
    for (size_t i = 0; i < ReadyAnswers::Capacity; ++i) {
        QVERIFY(answers.Put(Id(ino_t(i + 1)), i + 1, MatchOutcome::Match));
    }
    QVERIFY(!answers.Put(Id(ino_t(ReadyAnswers::Capacity + 1)), ReadyAnswers::Capacity + 1, MatchOutcome::Match));
    QCOMPARE(answers.Size(), ReadyAnswers::Capacity);
    QCOMPARE(answers.Stats().full, uint64_t(1));
    // Room again once the walk has passed some.
    answers.Forget(10);
    QVERIFY(answers.Put(Id(ino_t(ReadyAnswers::Capacity + 1)), ReadyAnswers::Capacity + 1, MatchOutcome::Match));
    QVERIFY(ReadyAnswers::BytesPerAnswer() * ReadyAnswers::Capacity < (1u << 20));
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
    QVERIFY(answers.Put(Id(9), 3, MatchOutcome(outcome)));
    QVERIFY(answers.Waiting(Id(9)));
    QCOMPARE(Took(answers, Id(9)), outcome);
    QCOMPARE(Took(answers, Id(9)), -1);
}

QTEST_MAIN(tst_ReadyAnswers)
#include "tst_ReadyAnswers.moc"
