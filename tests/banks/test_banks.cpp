#include "banks/dev_ass_1/dev_ass_1.h"
#include "state/program_state.h"
#include "support/test_env.h"

#include <QTest>

class TestBanks : public QObject {
    Q_OBJECT
    TestEnv env;

private Q_SLOTS:
    void init() { env.init(); }
    void cleanup() { env.cleanup(); }

    void header()
    {
        dev_ass_1::load_bank_header();
        QCOMPARE(state().record_count, qint16(190));
    }
};

QTEST_MAIN(TestBanks)
#include "test_banks.moc"
