// Certificate checks against a real TLS server on loopback with a
// certificate made by the test.

#include <gtest/gtest.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <cstdio>
#include <filesystem>

#include "platform/core/net/http_client.h"
#include "tests/platform/core/net/loopback_server.h"
#include "tests/platform/core/scratch_folder.h"

namespace Platform {
namespace {

using Testing::Fetch;
using Testing::LoopbackServer;

// A self-signed certificate for `subjectAltName` ("IP:127.0.0.1") and its key,
// written as PEM files.
bool MakeCertificate(const std::string& subjectAltName, const std::filesystem::path& certFile,
                     const std::filesystem::path& keyFile) {
  // Both objects are made before either is checked, so every path runs through the two frees at
  // the end, which accept null.
  EVP_PKEY* key = EVP_EC_gen("P-256");
  X509* cert = X509_new();
  bool ok = key != nullptr && cert != nullptr;
  if (ok) {
    // The version field counts from zero: 2 means X.509 v3, the version that allows the extensions
    // added below.
    X509_set_version(cert, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
    // Valid from an hour ago until a day ahead, both counted from the moment of the call.
    X509_gmtime_adj(X509_getm_notBefore(cert), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert), 24 * 3600);
    X509_set_pubkey(cert, key);
    // This is the certificate's own name object, so the entry added here lands in the certificate
    // and the name must not be freed.
    X509_NAME* name = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("fennic test"), -1, -1,
                               0);
    // Issuer equal to subject makes it self-issued. The call copies the name, so the CN has to be
    // in it already.
    X509_set_issuer_name(cert, name);
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, cert, cert, nullptr, nullptr, 0);
    // CA:TRUE lets the certificate act as its own trust anchor when a client loads it as its CA
    // file.
    for (const auto& [nid, value] : {std::pair<int, std::string>{NID_subject_alt_name, subjectAltName},
                                     std::pair<int, std::string>{NID_basic_constraints, "critical,CA:TRUE"}}) {
      X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value.c_str());
      // X509_add_ext stores a copy, so the extension is freed on each pass, added or not.
      ok = ok && extension != nullptr && X509_add_ext(cert, extension, -1) == 1;
      X509_EXTENSION_free(extension);
    }
    // Signing comes last because the signature covers all the fields and extensions set above.
    // X509_sign returns the signature's length, hence the test for > 0.
    ok = ok && X509_sign(cert, key, EVP_sha256()) > 0;
  }
  if (ok) {
    std::FILE* certOut = std::fopen(certFile.c_str(), "w");
    std::FILE* keyOut = std::fopen(keyFile.c_str(), "w");
    ok = certOut != nullptr && keyOut != nullptr && PEM_write_X509(certOut, cert) == 1 &&
         PEM_write_PrivateKey(keyOut, key, nullptr, nullptr, 0, nullptr, nullptr) == 1;
    // Closing flushes the PEM text, so both files are complete before the server loads them.
    if (certOut != nullptr) std::fclose(certOut);
    if (keyOut != nullptr) std::fclose(keyOut);
  }
  X509_free(cert);
  EVP_PKEY_free(key);
  return ok;
}

class HttpTlsTest : public testing::Test {
 protected:
  // Starts a TLS server whose certificate names `subjectAltName`.
  std::unique_ptr<LoopbackServer> Serve(const std::string& subjectAltName) {
    const std::filesystem::path cert = _folder / "cert.pem";
    const std::filesystem::path key = _folder / "key.pem";
    if (!MakeCertificate(subjectAltName, cert, key)) return nullptr;
    // The TLS server takes its certificate and key from the files, so they must be written before
    // this line.
    auto loopback = std::make_unique<LoopbackServer>(std::make_unique<httplib::SSLServer>(cert.c_str(), key.c_str()));
    loopback->server().Get(
        "/hello", [](const httplib::Request&, httplib::Response& res) { res.set_content("secure hi", "text/plain"); });
    if (!loopback->Start()) return nullptr;
    return loopback;
  }

  // Serves a certificate naming `subjectAltName` and asks for /hello over
  // TLS, trusting that certificate or only the system's.
  std::optional<HttpResponse> FetchHello(const std::string& subjectAltName, bool trustTheCertificate) {
    // Declared before the client, so it is destroyed after it and is still running while the
    // client shuts down.
    std::unique_ptr<LoopbackServer> server = Serve(subjectAltName);
    if (!server) return std::nullopt;
    HttpClientSettings settings;
    // The same cert.pem that Serve has just written. Without it the client keeps its default
    // trust, which does not include this certificate.
    if (trustTheCertificate) settings.caFile = (_folder / "cert.pem").string();
    HttpClient client(settings);
    return Fetch(client, HttpRequest::Get(server->Url("/hello", "https")));
  }

  // Must stay declared before _folder, which is a reference to the path held inside it.
  ScratchFolder _scratch;
  const std::filesystem::path& _folder = _scratch.path();
};

TEST_F(HttpTlsTest, TrustedCertificateForTheHostIsAccepted) {
  std::optional<HttpResponse> response = FetchHello("IP:127.0.0.1", true);
  ASSERT_TRUE(response);
  EXPECT_TRUE(response->ok()) << response->error;
  EXPECT_EQ(response->body, "secure hi");
}

TEST_F(HttpTlsTest, UntrustedCertificateIsATransportFailure) {
  std::optional<HttpResponse> response = FetchHello("IP:127.0.0.1", false);
  // An empty response means the server did not start or the request ran out of time. A refused
  // certificate still yields a response, with its error filled in.
  ASSERT_TRUE(response);
  EXPECT_EQ(response->status, 0);
  // rfind with position 0 can match only at the start, so this is a prefix test.
  EXPECT_EQ(response->error.rfind("SSL peer certificate or SSH remote key was not OK: ", 0), 0u) << response->error;
  EXPECT_TRUE(response->body.empty());
}

// The certificate is trusted here, so the name mismatch alone has to cause the refusal.
TEST_F(HttpTlsTest, CertificateForAnotherHostIsRefused) {
  std::optional<HttpResponse> response = FetchHello("DNS:other-host.invalid", true);
  ASSERT_TRUE(response);
  EXPECT_EQ(response->error.rfind("SSL peer certificate or SSH remote key was not OK: ", 0), 0u) << response->error;
  EXPECT_NE(response->error.find("127.0.0.1"), std::string::npos) << response->error;
}

}  // namespace
}  // namespace Platform
