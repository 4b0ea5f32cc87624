#include "testwindow/question_page.h"

#include "platform/basic_text.h"
#include "platform/error_log.h"
#include "platform/files.h"
#include "state/program_state.h"
#include "testwindow/tutor_media.h"

#include <QStringList>

#include <algorithm>

namespace {
const QString kCrLf = QStringLiteral("\r\n");
const QString kDq = QStringLiteral("\"");

// Plain digits, no leading blank.
QString digits(int value) { return QString::number(value); }

QString instruction_for(const QString& kind, qint16 correct_count, bool show_count)
{
    if (kind == QLatin1String("Radio_Button"))
        return show_count ? QStringLiteral("Select the 1 Best Answer.") : QStringLiteral("Select the correct answer.");
    if (kind == QLatin1String("Check_Box"))
        return show_count ? QStringLiteral("Select the ") + digits(correct_count) + QStringLiteral(" best answers.")
                          : QStringLiteral("Select the correct answers.");
    if (kind == QLatin1String("Fill_In"))
        return QStringLiteral("Type the answer into the box");
    if (kind == QLatin1String("Drag_Drop"))
        return QStringLiteral("Click the Next button when finished");
    if (kind == QLatin1String("MS_Sim") || kind == QLatin1String("MS_Sim2") || kind == QLatin1String("Sim"))
        return QStringLiteral("Complete the Task Using the Simulator");
    if (kind == QLatin1String("WinSim"))
        return QStringLiteral("Complete the Task Using the Simulator")
            + (show_count ? QStringLiteral("Select the 1 Best Answer.") : QStringLiteral("Select the correct answer."));
    return {};
}

QString script_block(const QString& word, qint16 answer_count)
{
    return QStringLiteral("<SCRIPT LANGUAGE=VBScript>") + kCrLf + QStringLiteral("varcount=") + digits(answer_count)
        + kCrLf + QStringLiteral(" questiontype=") + kDq + word + kDq + QStringLiteral(" </SCRIPT>") + kCrLf;
}

QString ticked(const question_record& record, int i)
{
    return record.chosen_flags[i] == 1 ? QStringLiteral("checked") : QString();
}

QString access_key(int i) { return state().option_letters[i].left(1).toLower(); }

const QString kTableOpen = QStringLiteral("<table border='0' cellpadding='2' cellspacing='1' width='100%'>");

QString option_button_table(const question_record& record, qint16 answer_count)
{
    const auto& letters = state().option_letters;
    QString out = kTableOpen;
    for (int i = 1; i <= answer_count; ++i) {
        out += QStringLiteral("<tr><td width='25' valign='top'>") + kCrLf + kCrLf + QStringLiteral("<input ")
            + ticked(record, i) + QStringLiteral(" type=radio accesskey=") + kDq + access_key(i) + kDq
            + QStringLiteral("  name=") + kDq + QStringLiteral("radio1") + kDq + QStringLiteral(" value=V") + digits(i)
            + QStringLiteral(">") + letters[i] + QStringLiteral("</td><td>") + kCrLf + record.answers[i]
            + QStringLiteral("</option><br></td></tr>") + kCrLf;
    }
    return out + QStringLiteral("</td></tr></table>");
}

QString check_box_table(const question_record& record, qint16 answer_count)
{
    const auto& letters = state().option_letters;
    QString out = kTableOpen;
    for (int i = 1; i <= answer_count; ++i) {
        out += QStringLiteral("<tr><td width='25' valign='top'>") + kCrLf
            + QStringLiteral("<input type=checkbox accesskey=") + kDq + access_key(i) + kDq + QLatin1Char(' ')
            + ticked(record, i) + QStringLiteral(" name=ans") + digits(i) + QStringLiteral(" value=") + digits(i)
            + QStringLiteral(">") + letters[i] + QStringLiteral("</td><td>") + kCrLf + record.answers[i]
            + QStringLiteral("</option><br></td></tr>") + kCrLf;
    }
    return out + QStringLiteral("</td></tr></table>");
}

QString option_button_lines(const question_record& record, qint16 answer_count)
{
    const auto& letters = state().option_letters;
    QString out;
    for (int i = 1; i <= answer_count; ++i) {
        out += kCrLf + QStringLiteral("<input ") + ticked(record, i) + QStringLiteral(" type=radio accesskey=") + kDq
            + access_key(i) + kDq + QStringLiteral("  name=") + kDq + QStringLiteral("radio1") + kDq
            + QStringLiteral(" value=V") + digits(i) + QStringLiteral(">") + letters[i] + record.answers[i]
            + QStringLiteral("</option><br>");
    }
    return out;
}

QString fill_in_block(const question_record& record)
{
    QString typed = record.typed_answer;
    typed.remove(QLatin1Char('"'));
    typed.remove(QLatin1Char('\''));
    return QStringLiteral("<SCRIPT LANGUAGE=VBScript>") + kCrLf + QStringLiteral("varcount=1 ") + kCrLf
        + QStringLiteral(" questiontype=") + kDq + QStringLiteral("fill") + kDq + QStringLiteral(" </SCRIPT>") + kCrLf
        + QStringLiteral("<p>&nbsp;</p>")
        + QStringLiteral("<p align=center><input type=text name=txt_fill size=40 value=") + kDq + typed + kDq
        + QStringLiteral("></p onblur=alert(") + kDq + QStringLiteral("hi") + kDq + QStringLiteral(")>")
        + QStringLiteral("<p align=center><b>Please Type Answer In Box Above</b></p>") + QStringLiteral("<br>");
}

QString kind_block(const QString& kind, const question_record& record, qint16 answer_count)
{
    if (kind == QLatin1String("Radio_Button"))
        return script_block(QStringLiteral("radio"), answer_count) + option_button_table(record, answer_count);
    if (kind == QLatin1String("Check_Box"))
        return script_block(QStringLiteral("multiple"), answer_count) + check_box_table(record, answer_count);
    if (kind == QLatin1String("Fill_In"))
        return fill_in_block(record);
    if (kind == QLatin1String("WinSim"))
        return script_block(QStringLiteral("radio"), answer_count) + option_button_lines(record, answer_count);
    return {};
}

const QString kScrollNotice = QStringLiteral("<br><center><b>Please Scroll Down to See Exhibits and/or Diagrams");
} // namespace

bool is_text_exhibit(const QString& exhibit)
{
    return !basic::trim(exhibit).isEmpty() && exhibit.toUpper().contains(QLatin1String(".TXT"));
}

bool is_page_picture(const QString& diagram)
{
    if (basic::trim(diagram).isEmpty() || diagram.toUpper().contains(QLatin1String(".TXT")))
        return false;
    return diagram != QLatin1String("1900") && diagram != QLatin1String("2950") && !is_exercise_marker(diagram);
}

QString prefix_first_image(const QString& text, const QString& folder)
{
    const qsizetype p = text.indexOf(QLatin1String("<img src"));
    if (p < 0)
        return text;
    const qsizetype q = text.indexOf(QLatin1Char('"'), p + 8);
    // Positions are 16-bit in the original: a picture further in cannot be found.
    if (!basic::fits_int16(p + 1) || !basic::fits_int16(p + 9))
        throw AppError::overflow();
    if (q < 0)
        return text;
    if (!basic::fits_int16(q + 1))
        throw AppError::overflow();
    return text.left(q + 1) + folder + text.mid(q + 1);
}

QString read_q_bottom()
{
    return files::read_lines_as_text(state().app_folder + QStringLiteral("q_bottom.ini"), kCrLf, {});
}

namespace {
// What the body shows besides the record.
struct BodyFacts {
    QString kind;
    qint16 answer_count = 0;
    qint16 correct_count = 0;
    bool show_count = false;
    qint16 position = 0;
};

QString style_block(qint16 font_size, const QString& font_family)
{
    const QString size = basic::str(font_size);
    return kCrLf + QStringLiteral("<style>") + kCrLf + QStringLiteral("BODY{font-size:") + size + QStringLiteral(" pt}")
        + kCrLf + QStringLiteral("TABLE{font-size:") + size + QStringLiteral(" pt}") + kCrLf
        + QStringLiteral("BODY{font-family:") + font_family + QStringLiteral("}") + kCrLf
        + QStringLiteral("</style>") + kCrLf;
}

QString question_body(const question_record& record, const BodyFacts& facts, const QString& style)
{
    const qint16 answer_count = std::clamp<qint16>(facts.answer_count, 0, 6);

    QString notice;
    QString attachments;
    for (int k = 1; k <= 3; ++k) {
        if (!is_text_exhibit(record.exhibits[k]))
            continue;
        notice = kScrollNotice;
        attachments += exhibit_link(k);
    }
    for (int k = 1; k <= 3; ++k) {
        const QString& d = record.diagrams[k];
        if (!is_page_picture(d))
            continue;
        notice = kScrollNotice;
        attachments += diagram_heading(k) + diagram_picture(d);
    }
    if (!basic::trim(record.tutor_media).isEmpty()) {
        notice += QStringLiteral("<br><center><b>Please Scroll Down to See Online Tutor");
        attachments += tutor_block(record.tutor_media);
    }

    QString page = style;
    page += QStringLiteral("<table border=0 cellpadding=0 cellspacing=0 width=100% height=100% >");
    page += QStringLiteral("<tr><td align=top height=2>") + QStringLiteral("</td></tr>");
    page += QStringLiteral("<tr><td valign=top>") + basic::str(facts.position) + QStringLiteral(".) ")
        + record.question_text + QStringLiteral("<p>");
    page += kind_block(facts.kind, record, answer_count);
    page += QStringLiteral("<tr><td ><p align=center>") + instruction_for(facts.kind, facts.correct_count, facts.show_count)
        + notice + QStringLiteral("<zzexplanation>") + QStringLiteral("</td></tr>") + QStringLiteral("</td></tr></table>")
        + kCrLf;
    page += QStringLiteral("<script language=vbscript>") + kCrLf + QStringLiteral("On Error Resume Next") + kCrLf
        + QStringLiteral("dim myDoc") + kCrLf + QStringLiteral("myDoc = document.frm.elements(0).type") + kCrLf
        + QStringLiteral("if myDoc = ") + kDq + QStringLiteral("button") + kDq + QStringLiteral(" then ") + kCrLf
        + QStringLiteral("document.frm.NEXT.focus") + kCrLf + QStringLiteral("else") + kCrLf
        + QStringLiteral("document.frm.elements(0).focus") + kCrLf + QStringLiteral("end if") + kCrLf
        + QStringLiteral("</script>");
    page += exhibit_link_script() + kCrLf;
    page += attachments;
    page += QStringLiteral("</BODY>");
    return page;
}
} // namespace

QString build_question_html(question_record& record)
{
    auto& s = state();
    record.question_text = prefix_first_image(record.question_text, s.media_folder);
    record.explanation = prefix_first_image(record.explanation, s.media_folder);
    for (int k = 1; k <= 6; ++k)
        record.answers[k] = prefix_first_image(record.answers[k], s.media_folder);

    if (s.page_font_size < 1)
        s.page_font_size = 12;

    const BodyFacts facts {s.question_kind, s.answer_count, s.correct_answer_count, s.show_answer_count != 0,
        s.question_position};
    return question_body(record, facts, page_style_block());
}

QString sample_question_page(qint16 font_size, const QString& font_family)
{
    question_record sample;
    sample.question_text = QStringLiteral(
        "Which of the following statements describes the <b>first</b> step of the procedure, as the "
        "documentation of the product describes it?");
    sample.answers[1] = QStringLiteral("The settings are read before anything else is done.");
    sample.answers[2] = QStringLiteral("The connection is opened and checked.");
    sample.answers[3] = QStringLiteral("The results are written to the log file.");
    sample.answers[4] = QStringLiteral("None of the above.");
    const BodyFacts facts {QStringLiteral("Radio_Button"), 4, 1, true, 1};
    return page_protect_script() + read_q_bottom() + question_body(sample, facts, style_block(font_size, font_family))
        + QStringLiteral("</body></html>");
}

QString page_style_block()
{
    const auto& s = state();
    return style_block(s.page_font_size, s.page_font_name);
}

QString exhibit_link(int k)
{
    return QStringLiteral("<hr>") + QStringLiteral("<a href=") + kDq + QStringLiteral("javascript:; void(' ');") + kDq
        + QStringLiteral("id=") + kDq + QStringLiteral("Exhibit") + digits(k) + kDq
        + QStringLiteral("onclick=myfunction()>") + QStringLiteral("Exhibit # ") + basic::str(k)
        + QStringLiteral(" Click Here</a>") + QStringLiteral("<br>");
}

QString diagram_heading(int k) { return QStringLiteral("<hr>Diagram ") + basic::str(k) + QStringLiteral("<br>"); }

QString diagram_picture(const QString& diagram)
{
    return QStringLiteral("<img src=") + kDq + state().media_folder + diagram + kDq + QStringLiteral("><p>");
}

QString tutor_block(const QString& tutor_media)
{
    const QString address = tutor_address(tutor_media);
    if (state().embed_media_player == 0) {
        return QStringLiteral("<hr>") + kCrLf + QStringLiteral("<a target=") + kDq + QStringLiteral("_blank") + kDq
            + QStringLiteral(" href=") + kDq + address + kDq + QStringLiteral("> ") + kCrLf
            + QStringLiteral("Click Here to View the Online Tutor</a>") + kCrLf;
    }
    return QStringLiteral("<hr>Click the Play Button to Start the Online Tutor<br><br>") + kCrLf
        + media_player_html(address) + kCrLf + QStringLiteral("<br><p align=") + kDq + QStringLiteral("center") + kDq
        + QStringLiteral(">") + kCrLf + QStringLiteral("<a target=") + kDq + QStringLiteral("_blank") + kDq
        + QStringLiteral(" href=") + kDq + media_player_download_address() + kDq + QStringLiteral(">") + kCrLf
        + QStringLiteral("Click Here</a> If You Cannot See the Online Tutor</p>") + kCrLf;
}

QString exhibit_link_script()
{
    return QStringLiteral("<script language=javascript>") + kCrLf + QStringLiteral("Function myfunction()") + kCrLf
        + QStringLiteral("{") + kCrLf + QStringLiteral("return 0;") + kCrLf + QStringLiteral("};") + kCrLf
        + QStringLiteral("</script>") + kCrLf;
}

QString page_protect_script()
{
    const QStringList lines = {
        QStringLiteral("<script language=JavaScript>"),
        QStringLiteral("<!--"),
        QStringLiteral("//Disable right mouse click Script"),
        QStringLiteral("var message='Function Disabled!';"),
        QString(),
        QStringLiteral("function clickIE4(){"),
        QStringLiteral("if (event.button==2){"),
        QStringLiteral("//alert(message);"),
        QStringLiteral("return false;"),
        QStringLiteral("}"),
        QStringLiteral("}"),
        QString(),
        QStringLiteral("function clickNS4(e){"),
        QStringLiteral("if (document.layers||document.getElementById&&!document.all){"),
        QStringLiteral("if (e.which==2||e.which==3){"),
        QStringLiteral("//alert(message);"),
        QStringLiteral("return false;"),
        QStringLiteral("}"),
        QStringLiteral("}"),
        QStringLiteral("}"),
        QString(),
        QStringLiteral("function ErrHandler(){"),
        QStringLiteral("return true;"),
        QStringLiteral("}"),
        QStringLiteral("window.onerror = ErrHandler"),
        QString(),
        QStringLiteral("if (document.layers){"),
        QStringLiteral("document.captureEvents(Event.MOUSEDOWN);"),
        QStringLiteral("document.onmousedown=clickNS4;"),
        QStringLiteral("}"),
        QStringLiteral("else if (document.all&&!document.getElementById){"),
        QStringLiteral("document.onmousedown=clickIE4;"),
        QStringLiteral("}"),
        QString(),
        QStringLiteral("document.oncontextmenu=new Function('return false')"),
        QStringLiteral("//document.oncontextmenu=new Function(\"alert(message);return false\")"),
        QString(),
        QStringLiteral("// -->"),
        QStringLiteral("</script>"),
        QString(),
        QStringLiteral("<script language='JavaScript1.2'>"),
        QString(),
        QStringLiteral("//Disable select-text script (IE4+, NS6+)"),
        QString(),
        QStringLiteral("function disableselect(e){"),
        QStringLiteral("return false"),
        QStringLiteral("}"),
        QString(),
        QStringLiteral("function reEnable(){"),
        QStringLiteral("return true"),
        QStringLiteral("}"),
        QString(),
        QStringLiteral("//if IE4+"),
        QStringLiteral("document.onselectstart=new Function ('return false')"),
        QString(),
        QStringLiteral("//if NS6"),
        QStringLiteral("if (window.sidebar){"),
        QStringLiteral("document.onmousedown = disableselect"),
        QStringLiteral("document.onclick = reEnable"),
        QStringLiteral("}"),
        QStringLiteral("</script>"),
    };
    return lines.join(kCrLf) + kCrLf;
}
