// The test window writes each question into the page its view has loaded.
// For every filled record of every bank, what that page shows and reports
// must be what a full load of the same document shows and reports; a page
// readied with a sample question beforehand must still be its file.

#include "banks/bank_catalog.h"
#include "platform/basic_text.h"
#include "platform/program_run.h"
#include "platform/web_browser.h"
#include "shell/bank_selection.h"
#include "shell/mdi_main.h"
#include "state/program_state.h"
#include "support/test_env.h"
#include "testwindow/quest.h"
#include "testwindow/question_page.h"
#include "testwindow_fixture.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineView>

#include <memory>

using fixture::at;
using fixture::record;

namespace {

// What the page shows, read in the page's own script world: its document,
// its text as laid out, the handlers its scripts set, the focus, whether the
// focused field is in view (where a picture was still loading when a full
// load focused it, the page ends a few pixels off, so the offset itself is
// compared only on pages without a focused field), and the addresses its
// links and pictures resolve to.
const QString kProbe = QStringLiteral(R"JS(
(function () {
  var a = document.activeElement, pictures = [], links = [];
  for (var i = 0; i < document.images.length; ++i) {
    var p = document.images[i];
    pictures.push(p.src + (p.complete ? ' complete' : ' loading'));
  }
  for (var k = 0; k < document.links.length; ++k) links.push(document.links[k].href);
  return JSON.stringify({
    html: document.documentElement.outerHTML,
    text: document.body ? document.body.innerText : null,
    title: document.title,
    mode: document.compatMode,
    handlers: [typeof document.oncontextmenu, typeof document.onselectstart, typeof window.onerror],
    focus: a ? a.tagName + ':' + (a.getAttribute('name') || a.id || '') + ':' + (a.value || '') : '',
    scroll: a && a !== document.body
        ? (function (r) { return r.top >= 0 && r.bottom <= window.innerHeight ? 'focus in view' : 'focus hidden'; })(
              a.getBoundingClientRect())
        : [window.scrollX, window.scrollY],
    pictures: pictures,
    links: links
  });
})()
)JS");

// The script's value as text, in the page's own world; scripts run in the
// order they were sent, so this also waits for those sent before it.
QString evaluate(WebBrowser* view, const QString& script)
{
    auto answer = std::make_shared<std::optional<QString>>();
    view->view()->page()->runJavaScript(
        script, QWebEngineScript::MainWorld, [answer](const QVariant& value) { *answer = value.toString(); });
    program_run::wait_until([answer] { return answer->has_value(); }, 10000);
    return answer->value_or(QStringLiteral("no answer"));
}

QString probe(WebBrowser* view) { return evaluate(view, kProbe); }

// What the page reported to the program: its forms with every field's state,
// and the exhibit links that clicks are bound to.
QString reported(WebBrowser* view)
{
    QStringList out;
    for (const WebForm& form : view->forms()) {
        out << QStringLiteral("form ") + form.name;
        for (const WebField& f : form.fields)
            out << f.name + QLatin1Char('|') + f.type + QLatin1Char('|')
                    + (f.checked ? QLatin1Char('x') : QLatin1Char('-')) + QLatin1Char('|') + f.value;
    }
    for (int k = 1; k <= 3; ++k) {
        const QString id = QStringLiteral("Exhibit") + QString::number(k);
        if (view->has_element(id))
            out << QStringLiteral("bound ") + id;
    }
    return out.join(QLatin1Char('\n'));
}

// The first place where two texts part, with some text around it.
QString where_they_part(const QString& mine, const QString& full)
{
    int i = 0;
    while (i < mine.size() && i < full.size() && mine[i] == full[i])
        ++i;
    const int from = std::max(0, i - 60);
    return QStringLiteral("\n  written: ") + mine.mid(from, 160) + QStringLiteral("\n  loaded:  ")
        + full.mid(from, 160);
}

// Answers ticked and texts typed before, so pages show fields in both states.
void give_earlier_answers(int r)
{
    question_record& q = record(r);
    for (int k = 1; k <= 6; ++k)
        q.chosen_flags[at(k)] = (k == r % 6 + 1 || (r % 5 == 0 && k == 1)) ? 1 : 0;
    q.typed_answer = r % 2 ? QStringLiteral("typed \"quoted\" o'clock & <b>") : QString();
}

} // namespace

class TestQuestionPages : public QObject {
    Q_OBJECT
    TestEnv env;

private Q_SLOTS:
    void initTestCase() { fixture::register_test_window_forms(); }
    void init() { fixture::init_case(env); }
    void cleanup() { env.cleanup(); }

    void written_pages_match_full_loads_data()
    {
        QTest::addColumn<int>("bank");
        for (int b = 0; b < static_cast<int>(bank_catalog().size()); ++b)
            QTest::newRow(bank_catalog()[static_cast<std::size_t>(b)].product_number) << b;
    }

    void written_pages_match_full_loads()
    {
        QFETCH(int, bank);
        auto& s = state();
        fixture::load_bank(env);
        bank_catalog()[static_cast<std::size_t>(bank)].load_bank_header();
        QList<int> filled;
        for (int r = 1; r <= s.record_count; ++r) {
            if (!basic::trim(record(r).question_text).isEmpty())
                filled << r;
        }
        if (filled.isEmpty())
            QSKIP("the bank has no filled record yet");
        fixture::set_up_test(filled);
        for (int r : filled)
            give_earlier_answers(r);
        s.show_answer_count = static_cast<qint16>(bank % 2);
        if (Form* main_window = forms::load(QString::fromLatin1(MDI_MAIN::kFormName)))
            main_window->show_form();
        auto* q = forms::show<quest>();
        QVERIFY(q);
        WebBrowser* written = q->WebBrowser1;

        WebBrowser loaded;
        loaded.set_writes_into_page(false);
        loaded.set_initial_focus(QStringLiteral("frm"), QStringLiteral("NEXT"));
        loaded.set_default_font(s.page_font_name, s.page_font_size);
        loaded.resize(written->size());
        loaded.show();

        for (int n = 1; n <= filled.size(); ++n) {
            q->show_quest();
            const QString label = QStringLiteral("record ") + QString::number(filled[n - 1]);
            QVERIFY2(written->last_write_into_page(), qPrintable(label + QStringLiteral(" was loaded in full")));
            QVERIFY2(!written->busy(), qPrintable(label));
            loaded.write_document(written->document_text(), s.media_folder);
            loaded.wait_while_busy();
            const QString shown = probe(written);
            const QString expected = probe(&loaded);
            QVERIFY2(shown == expected, qPrintable(label + where_they_part(shown, expected)));
            const QString fields = reported(written);
            const QString expected_fields = reported(&loaded);
            QVERIFY2(fields == expected_fields, qPrintable(label + where_they_part(fields, expected_fields)));
        }
    }

    // A view readied with a sample page goes back to its file as it loaded,
    // and only ever over such a file: never over a page the student changed.
    void rehearsal_leaves_the_page_as_it_loaded()
    {
        fixture::load_bank(env);
        const QString sample = sample_question_page(12, QStringLiteral("Times New Roman"));
        const QString ran = QStringLiteral("String(typeof clickIE4)"); // a function of every question page
        WebBrowser view;
        view.set_initial_focus(QStringLiteral("frm"), QStringLiteral("NEXT"));
        view.resize(600, 400);
        view.show();
        const QString blank = QStringLiteral("FILE://") + env.media_folder() + QStringLiteral("blank.htm");
        view.navigate(blank);
        view.wait_while_busy();
        const QString before = probe(&view);
        const QString fields = reported(&view);

        view.warm_up_with(sample);
        QCOMPARE(evaluate(&view, ran), QStringLiteral("function"));
        QCOMPARE(probe(&view), before);
        QSignalSpy loads(view.view()->page(), &QWebEnginePage::loadStarted);
        view.navigate(blank);
        view.wait_while_busy();
        QCOMPARE(loads.count(), 0); // still the file as it loaded
        QCOMPARE(reported(&view), fields);

        const QString ticked = env.work_folder() + QStringLiteral("ticked.htm");
        CoreEnv::write_file(ticked,
            "<html><body><form name=frm><input type=checkbox name=box value=1></form></body></html>");
        WebBrowser changed;
        changed.show();
        changed.navigate(ticked);
        changed.wait_while_busy();
        QSignalSpy reports(&changed, &WebBrowser::fields_reported);
        changed.run_script(QStringLiteral("document.forms['frm'].elements['box'].click();"));
        QVERIFY(reports.wait(10000));
        changed.warm_up_with(sample);
        QCOMPARE(evaluate(&changed, ran), QStringLiteral("undefined"));
        QCOMPARE(evaluate(&changed, QStringLiteral("String(document.forms['frm'].elements['box'].checked)")),
            QStringLiteral("true"));
    }
};

int main(int argc, char* argv[])
{
    WebBrowser::set_up_engine();
    QApplication app(argc, argv);
    TestQuestionPages test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_question_pages.moc"
