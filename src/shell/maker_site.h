#pragma once
// The maker's web host and mail addresses. The host is a setting (application
// "tavix", section "web", key "host") so that tests and mirrors can point it
// elsewhere; the default lies under a reserved example domain. Every address
// on the maker's site is built here, by one rule.

#include <QString>

QString maker_host(); // the setting: "www.tavix.example" unless set

// The scheme a bare host name in the setting is reached over. The site's pages
// go over https; the online tutor and the web mail form are addressed over
// http, as the pages that link them always have been.
enum class BareHostScheme { Https, Http };

// An address on the maker's site: the base from the host setting, then the
// path and query exactly as given (nothing in them is escaped). A bare host
// ("www.tavix.example") gets the given scheme. A full base address in the
// setting ("https://mirror.example/tavix/") is used as it is, without its
// trailing "/", query or fragment; over http only for a loopback host (a
// test's own server), any other http base is reached over https.
QString maker_url(const QString& path, BareHostScheme bare = BareHostScheme::Https);
// The same for a given host setting.
QString maker_url_for(const QString& host_setting, const QString& path, BareHostScheme bare = BareHostScheme::Https);

QString maker_mail_domain(); // "tavix.example"
QString maker_support_mailbox(); // "support@tavix.example"
