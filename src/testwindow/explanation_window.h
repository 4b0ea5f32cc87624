#pragma once
// What the explanation window adds to a page and the addresses it opens,
// without the window.

#include <QString>

// The page completed for the window: style block first; category,
// identification line, exhibit links, pictures and tutor block after it.
QString complete_explanation_page(const QString& page);

// The feedback mail's addressee: the bank's author, or the maker's mailbox
// for the product when the author is one of the maker's own mailboxes.
QString feedback_address();
QString feedback_subject();
// The "mailto:" link of the mail program, or the web-mail page.
QString feedback_mail_link();
QString feedback_web_mail_address();
