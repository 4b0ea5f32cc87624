#include "web_browser.h"

#include "program_run.h"
#include "shell.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QFile>
#include <QFont>
#include <QFontInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QPrintDialog>
#include <QPrinter>
#include <QQuickWidget>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>
#include <QWebChannel>
#include <QWebEngineNewWindowRequest>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>
#include <QWebEngineView>

#include <utility>

Q_LOGGING_CATEGORY(lcWeb, "tavix.web")

namespace {
// How long any load may keep the browser busy at all.
constexpr int kLoadLimitMs = 15000;

QString& pdf_output()
{
    static QString path;
    return path;
}

QString channel_library()
{
    static const QString source = [] {
        QFile file(QStringLiteral(":/qtwebchannel/qwebchannel.js"));
        if (!file.open(QIODevice::ReadOnly)) {
            qCWarning(lcWeb) << "qwebchannel.js is missing from the Qt resources";
            return QString();
        }
        return QString::fromUtf8(file.readAll());
    }();
    return source;
}

// The reporter: element ids and form fields when the owner adopts the page and
// on every change; clicks on elements with an id; the initial focus; and the
// writing of a new document into the page. Every report names the generation
// the owner gave the page, so what a replaced document sends late is ignored.
const char* const kReporter = R"JS(
(function () {
  'use strict';
  var bridge = null, generation = -1;
  function fieldsOf(form) {
    var out = [], els = form.elements;
    for (var i = 0; i < els.length; ++i) {
      var e = els[i];
      out.push({n: e.getAttribute('name') || e.id || '',
                t: String(e.type || e.tagName || '').toLowerCase(),
                c: !!e.checked,
                v: typeof e.value === 'string' ? e.value : ''});
    }
    return out;
  }
  function snapshot() {
    var forms = [], ids = [];
    for (var f = 0; f < document.forms.length; ++f) {
      var form = document.forms[f];
      forms.push({n: form.getAttribute('name') || form.id || '', f: fieldsOf(form)});
    }
    var tagged = document.querySelectorAll('[id]');
    for (var k = 0; k < tagged.length; ++k) ids.push(tagged[k].id);
    return JSON.stringify({forms: forms, ids: ids, complete: document.readyState === 'complete'});
  }
  function send() {
    if (bridge && generation >= 0) bridge.report(generation, snapshot());
  }
  function focusFirst(focusForm, focusButton) {
    if (!focusForm) return;
    var form = document.forms[focusForm];
    if (!form || !form.elements.length) return;
    var first = form.elements[0];
    var target = String(first.type).toLowerCase() === 'button' ? form.elements[focusButton] : first;
    if (target && target.focus) target.focus();
  }
  function clicked(ev) {
    for (var el = ev.target; el && el.nodeType === 1; el = el.parentNode) {
      if (el.id) { if (bridge && generation >= 0) bridge.clicked(generation, el.id); return; }
    }
  }
  function resent() { setTimeout(send, 0); }
  // Opening a document takes every listener off it: listen again after a write.
  function listen() {
    document.addEventListener('input', send, true);
    document.addEventListener('change', send, true);
    document.addEventListener('reset', resent, true);
    document.addEventListener('click', clicked, true);
  }
  new QWebChannel(qt.webChannelTransport, function (channel) { bridge = channel.objects.bridge; });
  document.addEventListener('DOMContentLoaded', function () {
    try { focusFirst(%1, %2); } catch (e) {}
  });
  listen();
  window.__tavix_page = {
    // The owner takes the loaded page as this generation.
    adopt: function (g) {
      if (document.readyState !== 'complete') return '';
      generation = g;
      return snapshot();
    },
    // Lays out a sample once and takes it away again, leaving the page as it
    // was: the engine's fonts and form controls are ready for the first real page.
    warm: function (html) {
      if (!document.body) return false;
      var box = document.createElement('div');
      box.style.cssText = 'position:absolute;left:0;top:0;width:100%;visibility:hidden';
      box.innerHTML = html;
      document.body.appendChild(box);
      void box.offsetHeight;
      var field = box.querySelector('input');
      if (field && field.focus) { field.focus(); field.blur(); }
      document.body.removeChild(box);
      return true;
    },
    // A whole page like those to come, written, laid out and focused once,
    // then the page's own markup written back: the engine has compiled the
    // scripts and readied the styles, fonts and controls of the first one.
    rehearse: function (html, focusForm, focusButton) {
      if (!document.documentElement || document.readyState !== 'complete') return false;
      var own = (document.doctype ? new XMLSerializer().serializeToString(document.doctype) : '')
          + document.documentElement.outerHTML;
      document.open();
      document.write(html);
      document.close();
      window.scrollTo(0, 0);
      try { focusFirst(focusForm, focusButton); } catch (e) {}
      snapshot();
      document.open();
      document.write(own);
      document.close();
      listen();
      return true;
    },
    // A new document into this page, parsed and run as in a load of its own.
    // Null when the page cannot take it now; empty while its pictures load
    // (the page reports when they have).
    write: function (g, html, focusForm, focusButton) {
      if (!bridge || document.readyState !== 'complete') return null;
      generation = g;
      document.open();
      document.write(html);
      document.close();
      listen();
      window.scrollTo(0, 0);
      try { focusFirst(focusForm, focusButton); } catch (e) {}
      if (document.readyState === 'complete') return snapshot();
      window.addEventListener('load', send);
      return '';
    }
  };
})();
)JS";

QString js_string(const QString& text)
{
    return QString::fromUtf8(QJsonDocument(QJsonArray {text}).toJson(QJsonDocument::Compact)).mid(1).chopped(1);
}

QUrl local_url(const QString& target)
{
    QString path = target;
    if (path.startsWith(QLatin1String("file:"), Qt::CaseInsensitive)) {
        path = path.mid(5);
        while (path.startsWith(QLatin1String("//")))
            path.remove(0, 1);
    }
    return QUrl::fromLocalFile(path);
}

bool leaves_program(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https") || scheme == QLatin1String("mailto")
        || scheme == QLatin1String("ftp");
}
} // namespace

namespace web_browser_detail {

// The object the page's script talks to, one for the view's life. Each
// message names the generation of the document that sent it.
class Bridge final : public QObject {
    Q_OBJECT

public:
    Bridge(WebBrowser* owner, QObject* parent)
        : QObject(parent)
        , m_owner(owner)
    {
    }

public Q_SLOTS:
    void report(int generation, const QString& json)
    {
        if (m_owner)
            m_owner->accept_report(generation, parsed(json));
    }
    void clicked(int generation, const QString& id)
    {
        if (m_owner)
            m_owner->accept_click(generation, id);
    }

public:
    static QVariantMap parsed(const QString& json)
    {
        return QJsonDocument::fromJson(json.toUtf8()).object().toVariantMap();
    }

private:
    QPointer<WebBrowser> m_owner;
};

class Page final : public QWebEnginePage {
    Q_OBJECT

public:
    explicit Page(QObject* parent)
        : QWebEnginePage(parent)
    {
        connect(this, &QWebEnginePage::newWindowRequested, this, [](QWebEngineNewWindowRequest& request) {
            // target=_blank and window.open leave the program.
            shell::open(request.requestedUrl().toString(), 1);
        });
    }

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool is_main_frame) override
    {
        if (type == NavigationTypeLinkClicked && leaves_program(url)) {
            shell::open(url.toString(), 1);
            return false;
        }
        return QWebEnginePage::acceptNavigationRequest(url, type, is_main_frame);
    }

    void javaScriptConsoleMessage(
        JavaScriptConsoleMessageLevel level, const QString& message, int line, const QString& source) override
    {
        Q_UNUSED(level);
        qCDebug(lcWeb) << "page script:" << message << "at" << source << line;
    }
};

} // namespace web_browser_detail

using web_browser_detail::Bridge;
using web_browser_detail::Page;

void WebBrowser::set_up_engine()
{
    // The engine starts only where its views share the windows' contexts.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    // A view drawn through OpenGL makes its whole window an OpenGL surface,
    // composed again on every change, which costs more than the page itself
    // where OpenGL is drawn in software (no graphics card, a remote or virtual
    // screen). The pages are still documents: they are drawn in software,
    // unless the user has chosen how Qt Quick draws.
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND") && qEnvironmentVariableIsEmpty("QSG_RHI_BACKEND"))
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
}

WebBrowser::WebBrowser(QWidget* parent)
    : QWidget(parent)
    , m_view(new QWebEngineView(this))
    , m_page(new Page(m_view))
    , m_channel(new QWebChannel(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);
    m_view->setPage(m_page);
    m_view->setContextMenuPolicy(Qt::NoContextMenu);
    setFocusProxy(m_view);

    QWebEngineSettings* settings = m_page->settings();
    settings->setAttribute(QWebEngineSettings::ErrorPageEnabled, false);
    settings->setAttribute(QWebEngineSettings::PluginsEnabled, false);
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, true);
    settings->setAttribute(QWebEngineSettings::FocusOnNavigationEnabled, false);

    m_channel->registerObject(QStringLiteral("bridge"), new Bridge(this, m_channel));
    m_page->setWebChannel(m_channel, QWebEngineScript::ApplicationWorld);
    install_scripts();

    connect(m_page, &QWebEnginePage::loadFinished, this, &WebBrowser::on_load_finished);
}

WebBrowser::~WebBrowser() = default;

namespace {
QPointer<WebBrowser>& spare()
{
    static QPointer<WebBrowser> view;
    return view;
}

void drop_spare() { delete spare().data(); }
} // namespace

void WebBrowser::prepare_spare(const QString& first_page)
{
    static bool asked = false;
    if (spare() || asked || !QCoreApplication::testAttribute(Qt::AA_ShareOpenGLContexts))
        return;
    asked = true;
    program_run::when_idle(qApp, [first_page] {
        asked = false;
        if (spare())
            return;
        static const bool dropped_at_exit = [] {
            qAddPostRoutine(drop_spare);
            return true;
        }();
        Q_UNUSED(dropped_at_exit);
        spare() = new WebBrowser;
        spare()->setAttribute(Qt::WA_DontShowOnScreen);
        spare()->show();
        if (first_page.isEmpty())
            return;
        WebBrowser* view = spare();
        view->navigate(first_page);
        connect(
            view, &WebBrowser::became_idle, view, [view] { view->warm_up(); }, Qt::SingleShotConnection);
    });
}

WebBrowser* WebBrowser::create(QWidget* parent)
{
    WebBrowser* view = spare();
    if (!view)
        return new WebBrowser(parent);
    spare() = nullptr;
    view->setParent(parent);
    view->setAttribute(Qt::WA_DontShowOnScreen, false);
    view->show();
    return view;
}

void WebBrowser::warm_up_with(const QString& sample_page)
{
    m_warm_page = sample_page;
    if (!busy()) {
        rehearse();
        return;
    }
    connect(this, &WebBrowser::became_idle, this, &WebBrowser::rehearse, Qt::SingleShotConnection);
}

void WebBrowser::rehearse()
{
    const QString sample = std::exchange(m_warm_page, QString());
    // Only over a file as it loaded, which the page can write back as it was.
    if (sample.isEmpty() || busy() || !m_page_ready || m_untouched_file.isEmpty())
        return;
    QPointer<WebBrowser> self(this);
    m_page->runJavaScript(QStringLiteral("window.__tavix_page ? window.__tavix_page.rehearse(%1, %2, %3) : null")
                              .arg(js_string(sample), js_string(m_focus_form), js_string(m_focus_button)),
        QWebEngineScript::ApplicationWorld, [self](const QVariant&) {
            if (self)
                self->render_ahead();
        });
}

void WebBrowser::render_ahead()
{
    // The view draws the page through a Qt Quick widget of its own, whose
    // first frame sets up its renderer and its image at the view's size:
    // drawn once now, that is not paid when the window first shows.
    for (auto* surface : m_view->findChildren<QQuickWidget*>())
        surface->grabFramebuffer();
}

void WebBrowser::warm_up()
{
    if (!m_warm_page.isEmpty()) {
        // The owner has given a sample of its own pages: that readies the page better.
        rehearse();
        return;
    }
    static const QString sample = QStringLiteral(
        "<p style=\"font-family:'Times New Roman',serif\">The quick brown fox <b>jumps</b> <i>over</i> 12 lazy "
        "dogs.</p>"
        "<p style=\"font-family:Arial,sans-serif\">The quick brown fox <b>jumps</b> over 12 lazy dogs.</p>"
        "<pre>interface Serial0</pre><hr>"
        "<form name=warm><table border=0 cellpadding=2 cellspacing=1 width='100%'>"
        "<tr><td width=25 valign=top><input type=radio name=r></td><td>A. One answer</td></tr>"
        "<tr><td width=25 valign=top><input type=checkbox name=c></td><td>B. Another answer</td></tr>"
        "</table><p align=center><input type=text name=t size=40 value=''></p>"
        "<input type=button name=b value='Next'></form>");
    QPointer<WebBrowser> self(this);
    m_page->runJavaScript(
        QStringLiteral("window.__tavix_page ? window.__tavix_page.warm(%1) : null").arg(js_string(sample)),
        QWebEngineScript::ApplicationWorld, [self](const QVariant&) {
            if (self)
                self->hide_spare();
        });
}

void WebBrowser::hide_spare()
{
    // Drawn once; a spare stays out of the list of windows.
    if (isWindow())
        hide();
}

bool WebBrowser::has_spare() { return !spare().isNull(); }

void WebBrowser::install_scripts()
{
    QWebEngineScriptCollection& scripts = m_page->scripts();
    scripts.clear();
    QWebEngineScript script;
    script.setName(QStringLiteral("tavix_reporter"));
    script.setInjectionPoint(QWebEngineScript::DocumentCreation);
    script.setWorldId(QWebEngineScript::ApplicationWorld);
    script.setRunsOnSubFrames(false);
    script.setSourceCode(channel_library() + QLatin1Char('\n')
        + QString::fromLatin1(kReporter).arg(js_string(m_focus_form), js_string(m_focus_button)));
    scripts.insert(script);
}

void WebBrowser::start_load()
{
    ++m_generation;
    m_loading = true;
    m_reported = false;
    m_untouched_file.clear();
    m_loading_file.clear();
    m_forms.clear();
    m_ids.clear();
    m_clicks.clear();
    const int generation = m_generation;
    QTimer::singleShot(kLoadLimitMs, this, [this, generation] {
        if (generation == m_generation && busy()) {
            qCInfo(lcWeb) << "page did not finish loading; no longer waiting for it";
            set_idle();
        }
    });
}

void WebBrowser::navigate(const QString& target)
{
    const QUrl url = local_url(target);
    const bool untouched = !m_loading && m_page_ready && url == m_untouched_file;
    start_load();
    m_document.clear();
    m_written_into_page = false;
    m_loading_file = url;
    m_loading_base = url.adjusted(QUrl::RemoveFilename);
    if (untouched) {
        // Loading it again would show the same: report it loaded, as a load would.
        const int generation = m_generation;
        m_untouched_file = url;
        QTimer::singleShot(0, this, [this, generation, report = m_untouched_report] {
            if (generation != m_generation)
                return;
            Q_EMIT navigate_complete();
            Q_EMIT document_complete();
            accept_report(generation, report);
        });
        return;
    }
    m_page_ready = false;
    m_view->setUrl(url);
}

void WebBrowser::write_document(const QString& html, const QString& base_folder)
{
    const bool into_page = m_writes_into_page && !m_loading && m_page_ready;
    start_load();
    m_document = html;
    QString folder = base_folder;
    if (!folder.isEmpty() && !folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    const QUrl base = folder.isEmpty() ? QUrl() : QUrl::fromLocalFile(folder);
    if (into_page && !base.isEmpty() && base == m_page_base)
        write_into_page(html, base);
    else
        load_in_full(html, base);
}

void WebBrowser::load_in_full(const QString& html, const QUrl& base)
{
    m_written_into_page = false;
    m_page_ready = false;
    m_loading_base = base;
    m_view->setHtml(html, base);
}

void WebBrowser::write_into_page(const QString& html, const QUrl& base)
{
    m_written_into_page = true;
    const int generation = m_generation;
    const QString call
        = QStringLiteral("window.__tavix_page ? window.__tavix_page.write(%1, %2, %3, %4) : null")
              .arg(QString::number(generation), js_string(html), js_string(m_focus_form), js_string(m_focus_button));
    QPointer<WebBrowser> self(this);
    m_page->runJavaScript(call, QWebEngineScript::ApplicationWorld, [self, generation, html, base](const QVariant& r) {
        if (!self || generation != self->m_generation)
            return;
        if (r.userType() != QMetaType::QString) {
            // The page could not take it: a load of its own.
            self->load_in_full(html, base);
            return;
        }
        const QString json = r.toString();
        if (!json.isEmpty()) // else its pictures are loading; the page reports when they have
            self->accept_report(generation, Bridge::parsed(json));
    });
}

bool WebBrowser::busy() const { return m_loading; }

void WebBrowser::set_idle()
{
    const bool was_busy = busy();
    m_loading = false;
    if (was_busy)
        Q_EMIT became_idle();
}

void WebBrowser::wait_while_busy(int limit_ms)
{
    QPointer<WebBrowser> self(this);
    program_run::wait_for(
        this, &WebBrowser::became_idle, [&] { return !self || !self->busy(); }, limit_ms);
}

void WebBrowser::on_load_finished(bool ok)
{
    Q_EMIT navigate_complete();
    Q_EMIT document_complete();
    if (m_loading && !m_written_into_page)
        adopt_page(ok);
}

void WebBrowser::adopt_page(bool ok)
{
    // Ask the page for its state: our script answers once the page is
    // complete, and a page it does not run in has nothing to report.
    const int generation = m_generation;
    QPointer<WebBrowser> self(this);
    m_page->runJavaScript(
        QStringLiteral("window.__tavix_page ? window.__tavix_page.adopt(%1) : null").arg(QString::number(generation)),
        QWebEngineScript::ApplicationWorld, [self, generation, ok](const QVariant& r) {
            if (!self || generation != self->m_generation || !self->m_loading)
                return;
            if (r.userType() != QMetaType::QString) {
                if (ok)
                    self->set_idle();
                return;
            }
            const QString json = r.toString();
            if (json.isEmpty())
                return; // not complete yet: its own load will finish
            self->m_page_ready = true;
            self->m_page_base = self->m_loading_base;
            self->m_untouched_file = self->m_loading_file;
            self->m_untouched_report = Bridge::parsed(json);
            self->accept_report(generation, self->m_untouched_report);
        });
    if (!ok) {
        // A load that failed leaves nothing to wait for.
        set_idle();
    }
}

void WebBrowser::accept_report(int generation, const QVariantMap& report)
{
    if (generation != m_generation)
        return;
    if (!m_loading) {
        // The user changed the page: a load would not show it so.
        m_untouched_file.clear();
    }
    QList<WebForm> forms;
    for (const QVariant& f : report.value(QStringLiteral("forms")).toList()) {
        const QVariantMap form = f.toMap();
        WebForm wf;
        wf.name = form.value(QStringLiteral("n")).toString();
        for (const QVariant& e : form.value(QStringLiteral("f")).toList()) {
            const QVariantMap field = e.toMap();
            wf.fields.append({field.value(QStringLiteral("n")).toString(), field.value(QStringLiteral("t")).toString(),
                field.value(QStringLiteral("c")).toBool(), field.value(QStringLiteral("v")).toString()});
        }
        forms.append(wf);
    }
    m_forms = forms;
    m_ids = report.value(QStringLiteral("ids")).toStringList();
    const bool was_busy = busy();
    m_reported = true;
    const bool written = m_loading && m_written_into_page && report.value(QStringLiteral("complete")).toBool();
    if (report.value(QStringLiteral("complete")).toBool())
        m_loading = false;
    if (written) {
        // A document written into the page has loaded, as a load of its own would report.
        m_page_ready = true;
        Q_EMIT navigate_complete();
        Q_EMIT document_complete();
    }
    Q_EMIT fields_reported();
    if (was_busy && !busy())
        Q_EMIT became_idle();
}

void WebBrowser::accept_click(int generation, const QString& id)
{
    if (generation != m_generation)
        return;
    // Run the handler from the event loop, not from inside the channel's
    // message: it may show boxes or close the window that holds this browser.
    QPointer<WebBrowser> self(this);
    QTimer::singleShot(0, this, [self, generation, id] {
        if (!self || generation != self->m_generation)
            return;
        for (const auto& binding : self->m_clicks) {
            if (binding.first == id) {
                const auto handler = binding.second;
                handler();
                return;
            }
        }
    });
}

bool WebBrowser::has_element(const QString& id) const { return m_ids.contains(id); }

namespace {
const WebField* find_field(const QList<WebForm>& forms, const QString& form, const QString& name, int index)
{
    for (const WebForm& f : forms) {
        if (f.name.compare(form, Qt::CaseInsensitive) != 0)
            continue;
        int seen = 0;
        for (const WebField& field : f.fields) {
            if (field.name.compare(name, Qt::CaseInsensitive) != 0)
                continue;
            if (seen++ == index)
                return &field;
        }
        return nullptr;
    }
    return nullptr;
}
} // namespace

std::optional<bool> WebBrowser::field_checked(const QString& form, const QString& name, int index) const
{
    if (const WebField* f = find_field(m_forms, form, name, index))
        return f->checked;
    return std::nullopt;
}

std::optional<QString> WebBrowser::field_value(const QString& form, const QString& name, int index) const
{
    if (const WebField* f = find_field(m_forms, form, name, index))
        return f->value;
    return std::nullopt;
}

bool WebBrowser::bind_click(const QString& id, std::function<void()> handler)
{
    if (!has_element(id))
        return false;
    for (auto& binding : m_clicks) {
        if (binding.first == id) {
            binding.second = std::move(handler);
            return true;
        }
    }
    m_clicks.append({id, std::move(handler)});
    return true;
}

void WebBrowser::set_initial_focus(const QString& form, const QString& button_name)
{
    if (form == m_focus_form && button_name == m_focus_button)
        return;
    m_focus_form = form;
    m_focus_button = button_name;
    install_scripts();
}

namespace {
// Looking a family up asks the system's font configuration, which is slow the
// first time; a name keeps the family it was given for the whole run.
QString system_family(const QString& family)
{
    static QHash<QString, QString> found;
    auto it = found.constFind(family);
    if (it == found.cend())
        it = found.insert(family, QFontInfo(QFont(family)).family());
    return *it;
}
} // namespace

void WebBrowser::set_default_font(const QString& family, int point_size)
{
    QWebEngineSettings* settings = m_page->settings();
    // The family the system offers for that name, so a missing font falls
    // back to a similar one rather than to the engine's own default.
    if (!family.isEmpty())
        settings->setFontFamily(QWebEngineSettings::StandardFont, system_family(family));
    if (point_size > 0)
        settings->setFontSize(QWebEngineSettings::DefaultFontSize, (point_size * 4 + 1) / 3);
}

WebBrowser::PrintResult WebBrowser::print()
{
    QPointer<WebBrowser> self(this);
    if (!pdf_output().isEmpty()) {
        bool done = false;
        bool success = false;
        const QString path = pdf_output();
        auto connection
            = connect(m_page, &QWebEnginePage::pdfPrintingFinished, this, [&](const QString& file, bool ok) {
                  if (file == path) {
                      done = true;
                      success = ok;
                  }
              });
        m_page->printToPdf(path);
        program_run::wait_for(
            m_page, &QWebEnginePage::pdfPrintingFinished, [&] { return done || !self; }, kLoadLimitMs);
        if (!self)
            return PrintResult::Failed;
        disconnect(connection);
        return success ? PrintResult::Printed : PrintResult::Failed;
    }
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, window());
    if (dialog.exec() != QDialog::Accepted)
        return PrintResult::Cancelled;
    if (!self)
        return PrintResult::Failed;
    bool done = false;
    bool success = false;
    auto connection = connect(m_view, &QWebEngineView::printFinished, this, [&](bool ok) {
        done = true;
        success = ok;
    });
    m_view->print(&printer);
    program_run::wait_for(m_view, &QWebEngineView::printFinished, [&] { return done || !self; });
    if (!self)
        return PrintResult::Failed;
    disconnect(connection);
    return success ? PrintResult::Printed : PrintResult::Failed;
}

void WebBrowser::set_pdf_output(const QString& path) { pdf_output() = path; }

void WebBrowser::run_script(const QString& script)
{
    m_untouched_file.clear();
    m_page->runJavaScript(script, QWebEngineScript::ApplicationWorld);
}

#include "web_browser.moc"
