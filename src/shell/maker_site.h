#pragma once
// The maker's web host and mail addresses. The host is a setting (application
// "tavix", section "web", key "host") so that tests and mirrors can point it
// elsewhere; the default lies under a reserved example domain.

#include <QString>

QString maker_host();            // "www.tavix.example" unless set
QString maker_secure_base();     // "https://" + the host
QString maker_mail_domain();     // "tavix.example"
QString maker_support_mailbox(); // "support@tavix.example"
