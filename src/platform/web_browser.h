#pragma once
// The embedded browser: a local file or a whole document written into a web
// view, the page's elements and form fields as our own injected script reports
// them, clicks on elements bound by id to C++ calls, links that leave the
// program handed to the desktop, and printing.
//
// The injected script runs in its own script world, so the page's scripts can
// neither see nor disturb it. It reports the ids of the page's elements and the
// state of every form field once the document is ready and again on every
// change; the owner reads that state synchronously. A field the page never
// reported reads as unknown.
//
// A view loads a page once; a document written later goes into that page
// (the document is opened, written and closed, so it is parsed and its scripts
// run as in a load of its own) when the page is ready and resolves names in the
// same folder, and is loaded in full otherwise.

#include <QList>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class QWebChannel;
class QWebEngineView;

namespace web_browser_detail {
class Bridge;
class Page;
} // namespace web_browser_detail

struct WebField {
    QString name; // name, or id when the element has no name
    QString type; // lower case: "radio", "checkbox", "text", "button", ...
    bool checked = false;
    QString value;
};

struct WebForm {
    QString name;
    QList<WebField> fields;
};

class WebBrowser final : public QWidget {
    Q_OBJECT

public:
    // Before the application object is made: how the engine draws its views.
    static void set_up_engine();

    explicit WebBrowser(QWidget* parent = nullptr);
    ~WebBrowser() override;
    Q_DISABLE_COPY_MOVE(WebBrowser)

    // The engine's first view is slow to make: the next time the program is
    // idle, a view is made (and sent to first_page, when given) for the next
    // window that asks create() for one. Only where the engine can start (the
    // application shares its OpenGL contexts).
    static void prepare_spare(const QString& first_page = QString());
    // The view made ahead, given to the parent, or a new one.
    static WebBrowser* create(QWidget* parent);
    static bool has_spare();
    // Once nothing waits for this view, its page shows the sample, as the
    // pages to come will be shown, and goes back to what it was: the first of
    // those pages is then as quick as the later ones. Nothing is reported.
    void warm_up_with(const QString& sample_page);

    // Goes to a local file: a path or a "file:" address (scheme in any case).
    // A view that shows that file as it was loaded, untouched since, keeps it
    // and reports it loaded again.
    void navigate(const QString& target);
    // Replaces the document with this text as one new page whose scripts run;
    // relative names in it resolve in base_folder.
    void write_document(const QString& html, const QString& base_folder);
    // Off: every write loads a page of its own (to compare, and to measure).
    void set_writes_into_page(bool on) { m_writes_into_page = on; }
    // How the last write went in: into the loaded page, or as a load of its own.
    bool last_write_into_page() const { return m_written_into_page; }
    // True from a navigation or a write until the page has loaded and its
    // script has reported (or has had its chance to).
    bool busy() const;
    // Processes events until the browser is no longer busy, at most limit_ms
    // (negative: no limit), or the program ends. The browser may be gone when
    // it returns.
    void wait_while_busy(int limit_ms = -1);
    // The text last written by write_document.
    const QString& document_text() const { return m_document; }

    // The current page as its script last reported it.
    bool has_element(const QString& id) const;
    std::optional<bool> field_checked(const QString& form, const QString& name, int index = 0) const;
    std::optional<QString> field_value(const QString& form, const QString& name, int index = 0) const;
    const QList<WebForm>& forms() const { return m_forms; }
    bool page_reported() const { return m_reported; }

    // A click on the element (or inside it) calls the handler, after the click
    // has been delivered. False, and nothing bound, when the page has no such
    // element. Bindings end with the page.
    bool bind_click(const QString& id, std::function<void()> handler);

    // After every load the page's focus goes to the first element of this form,
    // or to the element named button_name when the first element is a button.
    void set_initial_focus(const QString& form, const QString& button_name);
    // The font that a page without its own valid font rules shows.
    void set_default_font(const QString& family, int point_size);

    enum class PrintResult { Printed, Cancelled, Failed };
    // Prints the page after the print dialog. While a PDF output is set (tests)
    // the page goes into that file instead and no dialog shows.
    PrintResult print();
    static void set_pdf_output(const QString& path);

    // Runs a script in the page's own world (tests; the result is not awaited).
    void run_script(const QString& script);
    QWebEngineView* view() const { return m_view; }

Q_SIGNALS:
    void navigate_complete(); // a navigation or write has committed and loaded
    void document_complete();
    void fields_reported(); // the page's script reported its state
    void became_idle(); // busy() has turned false

private:
    friend class web_browser_detail::Bridge;
    void warm_up();
    void rehearse();
    void render_ahead();
    void hide_spare();
    void start_load();
    void load_in_full(const QString& html, const QUrl& base);
    void write_into_page(const QString& html, const QUrl& base);
    void on_load_finished(bool ok);
    void adopt_page(bool ok);
    void set_idle(); // the load is over, whether reported or not
    void accept_report(int generation, const QVariantMap& report);
    void accept_click(int generation, const QString& id);
    void install_scripts();

    QWebEngineView* m_view;
    web_browser_detail::Page* m_page;
    QWebChannel* m_channel;
    // Every navigation and write is a new generation: what the page reports
    // for an older one is ignored.
    int m_generation = 0;
    bool m_loading = false;
    bool m_reported = false;
    // The page our script answers in, ready to take a written document, and
    // the folder its relative names resolve in.
    bool m_page_ready = false;
    QUrl m_page_base;
    QUrl m_loading_base;
    // The file the page shows as loaded, while nothing has changed it.
    QUrl m_untouched_file;
    QVariantMap m_untouched_report; // what that file's page reported when it loaded
    QUrl m_loading_file;
    bool m_writes_into_page = true;
    bool m_written_into_page = false;
    QString m_document;
    QString m_warm_page; // the sample warm_up() shows next
    QList<WebForm> m_forms;
    QStringList m_ids;
    QList<QPair<QString, std::function<void()>>> m_clicks;
    QString m_focus_form;
    QString m_focus_button;
};
