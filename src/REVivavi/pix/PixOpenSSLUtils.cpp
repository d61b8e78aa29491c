/*
 * Holds one private key and produces from it a PEM text, an encrypted PEM or a certificate signing
 * request. The key comes from a file, from a secret text or from generation, and in each case the
 * old key is freed only once the new one exists, so a failed load leaves the previous key in use.
 * The exports call Exigir first and throw when no key is held. OpenSSL failures go through falhar,
 * which adds the library's error text to the message.
 */
#include "REVivavi/pix/PixOpenSSLUtils.h"

#include <openssl/bio.h>
#include <openssl/crypto.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>

#include <QFile>
#include <memory>

#include "REVivavi/pix/PixExceptions.h"

namespace revivavi::pix {
namespace {

// These deleters free the OpenSSL objects also when falhar throws halfway through an export.
struct BioFree {
    void operator()(BIO* b) const { BIO_free(b); }
};
struct ReqFree {
    void operator()(X509_REQ* r) const { X509_REQ_free(r); }
};
using BioPtr = std::unique_ptr<BIO, BioFree>;
using ReqPtr = std::unique_ptr<X509_REQ, ReqFree>;

// Never asks a terminal for a password: an encrypted key simply fails to load.
int semSenha(char*, int, int, void*) { return 0; }

// Takes the oldest queued error and empties the rest, so a later failure is not reported with the
// text of this one.
QString erroOpenSSL() {
    const unsigned long e = ERR_get_error();
    ERR_clear_error();
    if (e == 0) return QStringLiteral("erro desconhecido");
    char texto[256];
    ERR_error_string_n(e, texto, sizeof texto);
    return QString::fromLatin1(texto);
}

// Call it right after the OpenSSL call that failed, before another one changes the error queue.
[[noreturn]] void falhar(const QString& mensagem) {
    throw EPixException(mensagem + QStringLiteral(" (") + erroOpenSSL() + u')');
}

// The BIO owns the memory dados points to; the QByteArray copies it, so the result survives the
// BIO.
QByteArray textoDoBio(BIO* bio) {
    char* dados = nullptr;
    const long n = BIO_get_mem_data(bio, &dados);
    return QByteArray(dados, qsizetype(n));
}

// Tries PEM, then DER. The caller owns the returned key; null means that neither form could be
// read. The memory BIOs read dados in place, so it must stay alive during the call.
EVP_PKEY* lerChave(const char* dados, size_t tamanho) {
    BioPtr pem(BIO_new_mem_buf(dados, int(tamanho)));
    if (EVP_PKEY* k = PEM_read_bio_PrivateKey(pem.get(), nullptr, semSenha, nullptr)) return k;
    // Drops the PEM failure, so that the error reported is the one from the DER attempt.
    ERR_clear_error();
    // A fresh BIO is needed because the PEM attempt has already consumed the first.
    BioPtr der(BIO_new_mem_buf(dados, int(tamanho)));
    return d2i_PrivateKey_bio(der.get(), nullptr);
}

void adicionarNome(X509_NAME* nome, const char* campo, const QString& valor) {
    // Blank fields are left out of the subject instead of being added empty.
    if (valor.trimmed().isEmpty()) return;
    const QByteArray utf8 = valor.trimmed().toUtf8();
    // OpenSSL checks the lengths of known fields: "BR" is accepted for C, "BRA" fails. The -1 and
    // 0 append each entry as a component of its own, so the subject follows the order of the
    // calls.
    if (X509_NAME_add_entry_by_txt(nome, campo, MBSTRING_UTF8,
                                   reinterpret_cast<const unsigned char*>(utf8.constData()), int(utf8.size()),
                                   -1, 0) != 1)
        falhar(QStringLiteral("Valor inválido para %1 do CSR: %2").arg(QString::fromLatin1(campo), valor));
}

}  // namespace

TOpenSSLUtils::~TOpenSSLUtils() { Limpar(); }

void TOpenSSLUtils::Limpar() {
    EVP_PKEY_free(key_);
    // Reset so that a second call, or the destructor, does not free the same key again.
    key_ = nullptr;
}

void TOpenSSLUtils::CarregarChavePrivadaDeArquivo(const QString& path) {
    QFile arquivo(path);
    if (!arquivo.open(QIODevice::ReadOnly))
        throw EPixException(QStringLiteral("Não foi possível ler a chave privada: %1").arg(path));
    QByteArray conteudo = arquivo.readAll();
    EVP_PKEY* k = lerChave(conteudo.constData(), size_t(conteudo.size()));
    // Wiped before the result is tested, so the key's bytes are cleared from this buffer on
    // failure too.
    OPENSSL_cleanse(conteudo.data(), size_t(conteudo.size()));
    if (!k) falhar(QStringLiteral("Chave privada inválida ou protegida por senha: %1").arg(path));
    Limpar();
    key_ = k;
}

void TOpenSSLUtils::CarregarChavePrivada(const SecretText& conteudo) {
    const PlainSecret plain = conteudo.reveal();
    EVP_PKEY* k = lerChave(plain.str().data(), plain.str().size());
    if (!k) falhar(QStringLiteral("Chave privada inválida ou protegida por senha"));
    Limpar();
    key_ = k;
}

void TOpenSSLUtils::GerarChavePrivada() {
    EVP_PKEY* k = EVP_RSA_gen(2048);
    if (!k) falhar(QStringLiteral("Falha ao gerar a chave privada"));
    Limpar();
    key_ = k;
}

void TOpenSSLUtils::Exigir() const {
    if (!key_) throw EPixException(QStringLiteral("Chave privada não carregada"));
}

SecretText TOpenSSLUtils::ChavePrivadaPEM() const {
    Exigir();
    // The key is written unencrypted, so it goes to a secure-memory BIO and straight into a
    // SecretText; textoDoBio would leave a copy in an ordinary QByteArray.
    BioPtr bio(BIO_new(BIO_s_secmem()));
    if (!bio || PEM_write_bio_PrivateKey(bio.get(), key_, nullptr, nullptr, 0, nullptr, nullptr) != 1)
        falhar(QStringLiteral("Falha ao escrever a chave privada"));
    char* dados = nullptr;
    const long n = BIO_get_mem_data(bio.get(), &dados);
    return SecretText(std::string_view(dados, size_t(n)));
}

QByteArray TOpenSSLUtils::ChavePrivadaPEMCriptografada(const SecretText& senha) const {
    Exigir();
    if (senha.empty()) throw EPixException(QStringLiteral("Senha da chave privada não informada"));
    const PlainSecret plain = senha.reveal();
    BioPtr bio(BIO_new(BIO_s_mem()));
    // The password is passed with its length, so neither the callback nor its argument is needed.
    if (!bio || PEM_write_bio_PKCS8PrivateKey(bio.get(), key_, EVP_aes_256_cbc(), plain.str().data(),
                                              int(plain.str().size()), nullptr, nullptr) != 1)
        falhar(QStringLiteral("Falha ao cifrar a chave privada"));
    return textoDoBio(bio.get());
}

QByteArray TOpenSSLUtils::CriarCSR(const TPixDadosCSR& dados) const {
    Exigir();
    ReqPtr req(X509_REQ_new());
    // Version 0 is how PKCS#10 encodes v1.
    if (!req || X509_REQ_set_version(req.get(), 0) != 1) falhar(QStringLiteral("Falha ao criar o CSR"));
    // This name belongs to the request: entries added to it change the request directly, and it
    // must not be freed here.
    X509_NAME* nome = X509_REQ_get_subject_name(req.get());
    adicionarNome(nome, "CN", dados.NomeComum);
    adicionarNome(nome, "O", dados.Organizacao);
    adicionarNome(nome, "OU", dados.UnidadeOrganizacional);
    adicionarNome(nome, "L", dados.Localidade);
    adicionarNome(nome, "ST", dados.Estado);
    adicionarNome(nome, "C", dados.Pais);
    adicionarNome(nome, "emailAddress", dados.EMail);
    // The signature covers the subject and the public key, so both are set before signing.
    // X509_REQ_sign returns the signature's length, not 1, hence the different test.
    if (X509_REQ_set_pubkey(req.get(), key_) != 1 || X509_REQ_sign(req.get(), key_, EVP_sha512()) <= 0)
        falhar(QStringLiteral("Falha ao assinar o CSR"));
    BioPtr bio(BIO_new(BIO_s_mem()));
    if (!bio || PEM_write_bio_X509_REQ(bio.get(), req.get()) != 1)
        falhar(QStringLiteral("Falha ao escrever o CSR"));
    return textoDoBio(bio.get());
}

}  // namespace revivavi::pix
