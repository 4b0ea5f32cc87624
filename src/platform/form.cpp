#include "form.h"

#include "program_run.h"
#include "test_seam.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QHash>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScopeGuard>
#include <QScreen>

#include <cmath>

int twips(int value)
{
    double dpi = 96.0;
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        dpi = screen->logicalDotsPerInch();
    return static_cast<int>(std::lround(value / 15.0 * dpi / 96.0));
}

int to_twips(int pixels)
{
    double dpi = 96.0;
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        dpi = screen->logicalDotsPerInch();
    return static_cast<int>(std::lround(pixels * 15.0 * 96.0 / dpi));
}

namespace forms {
namespace {
struct Registry {
    QHash<QString, Factory> factories;
    QHash<QString, QPointer<Form>> instances;
    QHash<QString, QPointer<Form>> made_ahead; // built, not loaded yet
    QStringList ever_loaded;
    QPointer<QMdiArea> area;
};
Registry& reg()
{
    static Registry r;
    return r;
}
QString key_of(const QString& name) { return name.toLower(); }

void drop_made_ahead(const QString& key)
{
    if (QPointer<Form> f = reg().made_ahead.take(key))
        delete f->frame();
}

void drop_all_made_ahead()
{
    const QStringList keys = reg().made_ahead.keys();
    for (const QString& key : keys)
        drop_made_ahead(key);
}
} // namespace

void register_form(const QString& name, Factory factory)
{
    // What was built by the factory it had is not this window any more.
    drop_made_ahead(key_of(name));
    reg().factories.insert(key_of(name), std::move(factory));
}
bool is_registered(const QString& name) { return reg().factories.contains(key_of(name)); }

void set_mdi_area(QMdiArea* area) { reg().area = area; }
QMdiArea* mdi_area() { return reg().area; }

Form* find(const QString& name)
{
    const QPointer<Form> f = reg().instances.value(key_of(name));
    return (f && f->is_loaded()) ? f.data() : nullptr;
}

bool is_loaded(const QString& name) { return find(name) != nullptr; }

Form* load(const QString& name)
{
    if (Form* f = find(name))
        return f;
    const auto factory = reg().factories.value(key_of(name));
    if (!factory)
        return nullptr;
    QPointer<Form> f = reg().made_ahead.take(key_of(name));
    if (!f)
        f = factory();
    reg().instances.insert(key_of(name), f);
    if (!reg().ever_loaded.contains(key_of(name)))
        reg().ever_loaded.append(key_of(name));
    f->run_load();
    return (f && f->is_loaded()) ? f.data() : nullptr;
}

Form* show(const QString& name)
{
    QPointer<Form> f = load(name);
    if (f)
        f->show_form();
    return f;
}

void make_ahead(const QString& name)
{
    const QString key = key_of(name);
    if (!reg().factories.contains(key) || find(name) || reg().made_ahead.value(key))
        return;
    program_run::when_idle(qApp, [key] {
        if (reg().made_ahead.value(key) || is_loaded(key))
            return;
        const auto factory = reg().factories.value(key);
        if (!factory)
            return;
        static const bool dropped_at_exit = [] {
            qAddPostRoutine(drop_all_made_ahead);
            return true;
        }();
        Q_UNUSED(dropped_at_exit);
        Form* f = factory();
        f->run_made_ahead();
        reg().made_ahead.insert(key, f);
    });
}

Form* hide(const QString& name)
{
    QPointer<Form> f = load(name);
    if (f)
        f->hide_form();
    return f;
}

bool unload(const QString& name, int mode)
{
    Form* f = find(name);
    if (!f)
        return true;
    return f->unload_form(mode);
}

void terminate_all()
{
    const QStringList names = reg().ever_loaded;
    for (const QString& n : names) {
        if (QPointer<Form> f = reg().instances.value(n))
            f->run_terminate();
    }
}

void reset()
{
    for (auto it = reg().instances.begin(); it != reg().instances.end(); ++it) {
        if (QPointer<Form> f = it.value())
            delete f->frame();
    }
    reg().instances.clear();
    reg().ever_loaded.clear();
    drop_all_made_ahead();
}

} // namespace forms

void test_seam::forget_forms() { forms::reset(); }

Form::Form(const QString& name, FormKind kind)
    : m_name(name)
    , m_kind(kind)
{
    setObjectName(name);
    setAttribute(Qt::WA_DeleteOnClose, false);
    if (m_kind == FormKind::MdiChild)
        attach_to_mdi();
    else
        setWindowTitle(QString());
}

Form::~Form() = default;

void Form::attach_to_mdi()
{
    QMdiArea* area = forms::mdi_area();
    if (!area)
        return; // without a main window (tests of one window) it stands alone
    m_sub = new QMdiSubWindow(area);
    m_sub->setObjectName(m_name + QStringLiteral("_frame"));
    m_sub->setWidget(this);
    m_sub->setAttribute(Qt::WA_DeleteOnClose, false);
    m_sub->installEventFilter(this);
    area->addSubWindow(m_sub);
    m_sub->hide();
    QObject::connect(area, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* w) {
        if (w && w == m_sub && is_loaded())
            run_activate();
    });
}

QWidget* Form::frame() const { return m_sub ? static_cast<QWidget*>(m_sub) : const_cast<Form*>(this); }

void Form::run_made_ahead()
{
    // Styled, laid out for its smallest size and drawn once now, rather than
    // when it is first shown: fonts, styles and views are ready by then.
    m_made_ahead = true;
    QWidget* f = frame();
    f->ensurePolished();
    f->resize(f->size().expandedTo(f->minimumSize()));
    prepare_ahead();
    f->grab();
}

void Form::run_load()
{
    m_loaded = true;
    form_load();
}

void Form::run_activate() { form_activate(); }

void Form::run_terminate() { form_terminate(); }

void Form::show_form()
{
    if (!is_loaded())
        return;
    if (m_sub) {
        QWidget::show();
        if (!m_placed) {
            // A window of fixed size opens in the middle of the main window's area.
            m_placed = true;
            if (QMdiArea* area = forms::mdi_area(); area && m_fixed_border) {
                const QRect space = area->viewport()->rect();
                m_sub->move(
                    qMax(0, (space.width() - m_sub->width()) / 2), qMax(0, (space.height() - m_sub->height()) / 3));
            }
        }
        m_sub->show();
        m_sub->raise();
        if (QMdiArea* area = forms::mdi_area())
            area->setActiveSubWindow(m_sub);
    } else {
        show();
        raise();
        activateWindow();
    }
}

void Form::hide_form()
{
    if (m_sub)
        m_sub->hide();
    else
        hide();
}

bool Form::form_visible() const { return m_sub ? m_sub->isVisible() : isVisible(); }

bool Form::unload_form(int mode)
{
    if (!is_loaded() || m_in_unload)
        return true;
    if (m_in_query_unload)
        return false;
    QPointer<Form> self(this);
    // A handler that throws must not leave the window unable to close again.
    const auto clear_flags = qScopeGuard([self] {
        if (self) {
            self->m_in_query_unload = false;
            self->m_in_unload = false;
        }
    });
    bool cancel = false;
    m_in_query_unload = true;
    form_query_unload(cancel, mode);
    if (!self)
        return true;
    m_in_query_unload = false;
    if (cancel || !is_loaded())
        return !is_loaded();
    m_in_unload = true;
    cancel = false;
    form_unload(cancel);
    if (!self)
        return true;
    m_in_unload = false;
    if (cancel)
        return false;
    m_unloaded = true;
    QWidget* f = frame();
    f->hide();
    if (m_sub)
        m_sub->removeEventFilter(this);
    f->deleteLater();
    return true;
}

void Form::set_caption(const QString& caption)
{
    setWindowTitle(caption);
    if (m_sub)
        m_sub->setWindowTitle(caption);
}

QString Form::caption() const { return m_sub ? m_sub->windowTitle() : windowTitle(); }

void Form::set_size_twips(int width, int height) { frame()->resize(twips(width), twips(height)); }

void Form::set_fixed_size_twips(int width, int height)
{
    // The size is the window's inside; the frame (title bar, borders) comes on top of it.
    set_fixed_border(true);
    setFixedSize(twips(width), twips(height));
    if (m_sub) {
        m_sub->setMinimumSize(0, 0);
        m_sub->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        m_sub->adjustSize();
        m_sub->setFixedSize(m_sub->size());
    }
}

void Form::set_fixed_border(bool fixed)
{
    m_fixed_border = fixed;
    if (m_sub) {
        Qt::WindowFlags flags = Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
            | Qt::WindowCloseButtonHint;
        if (!fixed)
            flags |= Qt::WindowMinMaxButtonsHint;
        m_sub->setWindowFlags(flags);
    }
}

int Form::width_twips() const { return to_twips(frame()->width()); }
int Form::height_twips() const { return to_twips(frame()->height()); }

void Form::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (is_loaded())
        form_resize();
    else if (m_made_ahead && !m_loaded)
        lay_out_ahead();
}

void Form::closeEvent(QCloseEvent* event)
{
    // A top-level window closed from its frame.
    event->ignore();
    if (!m_sub && is_loaded())
        unload_form(unload_from_frame);
}

bool Form::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_sub && event->type() == QEvent::Close) {
        event->ignore();
        if (is_loaded())
            unload_form(unload_from_frame);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
