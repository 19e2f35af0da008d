/*
 * Supplies the sample prose from which the letter-pair statistics are counted, one block of words
 * per language, and a table that ties each block to its script and reported name. Models are built
 * from the table once, in its order; scoring then picks the candidates of one script and uses the
 * winner's position to look its name up here again. What matters in a block is which letters
 * occur, which stand side by side and which begin or end words. A letter missing from a block
 * counts as foreign to that language, so each rare letter needs a word that carries it.
 */
#include "archive/names/ORNameEncodingModelsText.h"

namespace ORNameEncodingModels {

namespace {

// clang-format off
const char kEnglish[] =
    "The annual report for the financial year shows the company's results and next year's "
    "budget. Mum's birthday party, Dad's retirement, Grandma's recipes, the kids' school "
    "photos, our wedding, Christmas at Tom's, summer holiday in Cornwall, weekend in "
    "London. Invoice for March, payslip, tenancy agreement, cover letter, CV, references, "
    "tax return, bank statement, insurance policy, receipts, meeting minutes, agenda, "
    "project plan, proposal, quotation, purchase order, presentation slides, final draft, "
    "backup copy, notes, homework, assignment, lecture notes, exam revision, reading list. "
    "Don't forget it's Sarah's turn, we're late, I'm sure you've seen it, let's meet at "
    "O'Brien's, they'll call, he'd like the café, she isn't coming, we won't wait, you can't "
    "miss it, I've done it, that's all, what's new, there's more, who's there, we'd better "
    "go, it'll be fine, you're right, they've left, Rock 'n' roll, Guns N' Roses, St John's "
    "Wood, King's Cross, children's books, women's football, people's choice, the Beatles' "
    "greatest hits. Résumé, café, naïve, fiancée, déjà vu, cliché, jalapeño, piñata, "
    "Pokémon, Beyoncé, Zoë, Chloë, Renée, Noël, Brontë, Señor, façade, crème brûlée, "
    "soufflé, entrée, doppelgänger, über, protégé, rosé, sauté, touché, exposé.";

// The apostrophe stays inside the word, so "l'année" and "d'impôts" each count as one word, while
// the hyphen in "ci-dessous" splits it in two. The lone "à" matters for the score of one-letter
// words: it occurs four times and no other word starts with à, which gives ln(4.1 / 5) + 4.5,
// about 4.3. The letter é starts six words but never stands alone, so it gets ln(0.1 / 7) + 4.5,
// about 0.25. The many œ words cover the ligature at the start, in the middle and after different
// consonants; Œ folds onto the same letter.
const char kFrench[] =
    "Le rapport annuel de la société présente les résultats de l'année précédente. Les "
    "données financières, les prévisions budgétaires et le bilan sont à télécharger "
    "ci-dessous. Photos de vacances à la mer, été, fête de Noël chez grand-mère, anniversaire "
    "de Hélène. Facture du mois de février, reçu de paiement, relevé bancaire, déclaration "
    "d'impôts, contrat de location, état des lieux, courrier à envoyer, attestation, "
    "quittance de loyer, fiche de paie, décembre, août. Présentation générale du projet, "
    "réunion d'équipe, compte rendu, ordre du jour, procès-verbal, cahier des charges, devis "
    "détaillé, bon de commande, échéancier, stratégie, développement. Musique française, "
    "chansons préférées, mélodie, opéra, théâtre, cinéma, bibliothèque, école, élève, "
    "étudiant, université, mémoire de fin d'études, thèse, résumé, curriculum vitæ, lettre de "
    "motivation, numéro, téléphone, entrée, sortie, médecin, santé, sécurité, propriété, "
    "qualité. Où est la clé? Voilà, c'est très intéressant, déjà vu, à bientôt. Le garçon "
    "français a reçu une leçon. Noël, naïf, maïs, Lefèvre, Jérôme, François, Cécile, Benoît, "
    "Gaëlle, Chloé, Zoé, Léa, Théo, Françoise, Mélanie, Stéphane, Frédéric, Hervé, Aurélie, "
    "Valérie, Amélie, Célia, Clément. Fenêtre, forêt, hôpital, hôtel, château, île, côte, "
    "tâche, pâte, goût, sûr, dîner, même, être, bête, tête, rêve, crème, père, mère, frère, "
    "très, après, problème, système, première, dernière, deuxième, troisième, cœur, sœur, "
    "œuvre, Œuvres complètes, bœuf, œil, œuf, œufs, nœud, vœux, cartes de vœux, "
    "meilleurs vœux, chœur, manœuvre, Œdipe, œnologie, sœurs, cœurs, rancœur, Genève, Besançon, Orléans, Nîmes, Québec, Montréal, Réunion, "
    "Sèvres, Périgueux, Mâcon, Pyrénées, Ardèche, Isère, Vendée.";

// Capital umlauts fold onto the small ones, so "Österreich", "Übungen" and "Ärzte" are what teach
// the model that these letters may begin a word. The borrowed "Café" and "Résumé" give é a slot;
// without them a German name with é would pay the foreign-letter score of -5. Their effect is
// strong although they are few: é occurs three times and ends the word twice, so the end of a word
// after é has a probability above 2 / (3 + 6), which scores about 3.0 or more.
const char kGerman[] =
    "Der Jahresbericht für das Geschäftsjahr enthält die Übersicht über alle Ausgaben und "
    "Einnahmen. Rechnung für März, Gehaltsabrechnung, Kündigung des Mietvertrags, "
    "Bewerbungsunterlagen, Lebenslauf, Zeugnisse, Steuererklärung, Überweisung, Kontoauszüge, "
    "Versicherungsunterlagen, Kaufvertrag, Bestätigung, Anschreiben, Gutschrift, "
    "Rückerstattung, Nebenkostenabrechnung. Fotos vom Urlaub in Österreich, Weihnachtsfeier, "
    "Geburtstag von Oma, Hochzeit, Ausflug an den Bodensee, Grüße aus München, Köln, "
    "Düsseldorf, Nürnberg, Zürich, Lübeck, Saarbrücken, Würzburg, Göttingen, Tübingen, Fürth, "
    "Gütersloh, Jülich, Lüneburg. Präsentation, Besprechungsprotokoll, Tagesordnung, "
    "Änderungen, Entwürfe, Schätzung, Übersetzung, Prüfung, Lösungen, Übungen, Vorlesung, "
    "Hausaufgaben, Schüler, Lehrer, Universität, Hochschule, Abschlussarbeit, Ergebnisse. "
    "Straße, Größe, Fußball, schön, grün, müde, fünf, zwölf, dreißig, Löwe, Bär, Mädchen, "
    "Häuser, Bäume, Gebäude, Männer, natürlich, möglich, wöchentlich, täglich, jährlich, "
    "gemäß, außerdem, groß, weiß, heiß, süß, Füße, Küche, Bücher, Brüder, Töchter, Mütter, "
    "Väter, über, für, während, können, müssen, dürfen, hören, gehören, öffnen, "
    "Öffnungszeiten, Ärger, Ärzte, Äpfel, Müller, Schäfer, Günther, Jürgen, Jörg, Björn, "
    "Käthe, Bärbel, Schröder, Köhler, Krüger, Jäger, Schütz. Das Café und das Résumé. Die "
    "Wohnung ist schön, der Schlüssel liegt auf dem Küchentisch.";

// The signs º and ª are letters to Qt, so they take part in the pairs, and composing the text with
// NFC leaves them as they are instead of turning them into o and a. A digit is a word boundary, so
// "1º" yields a word that is º alone, while "nº" yields the pair n, º. With two words starting in
// º, both of them alone, the one-letter score is ln(2.1 / 3) + 4.5, about 4.1. The marks ¿ and ¡
// are punctuation, so they only end or precede words here and get no slot.
const char kSpanish[] =
    "El informe anual de la compañía incluye el presupuesto y la facturación del año. Fotos "
    "de la boda, cumpleaños de mamá, viaje a España, vacaciones en la playa, Navidad en "
    "familia, Año Nuevo. Factura de electricidad, recibo de pago, declaración de la renta, "
    "contrato de alquiler, nómina de enero, currículum, solicitud, información, presentación, "
    "reunión, acta, organización, administración, educación, lección, canción, música, "
    "película, fotografía, teléfono, página, número, último, próximo, también, después, más, "
    "está, qué, cómo, dónde, cuándo, señor, señora, niño, niña, pequeño, español, mañana, "
    "montaña, compañero, diseño, sueño, años, baño, otoño, invierno, verano, miércoles, "
    "sábado, José, María, Jesús, Martínez, García, Rodríguez, González, Fernández, López, "
    "Sánchez, Pérez, Gómez, Díaz, Muñoz, Ángel, Álvaro, Íñigo, Óscar, Raúl, Inés, Andrés, "
    "Lucía, Sofía, Begoña, Nuñez, pingüino, vergüenza, cigüeña, ¿Por qué? ¡Hola! Política, "
    "económica, técnica, práctica, análisis, matemáticas, Córdoba, Málaga, Cádiz, León, "
    "Ávila, Logroño, Bogotá, Panamá, Perú, México, Querétaro, Medellín, Asunción, Mérida. "
    "Pedido nº 45, factura nº 7, 1º B, 2ª planta, 3º curso, 1ª edición.";

// The nasal vowels carry most of the evidence: õ occurs seven times and is followed by e each time
// (ações, lições, previsões), so e after õ has a probability above 7 / (7 + 6) and scores about
// 3.9 or more. The closing lines with numbers train the ordinal signs as in the Spanish text, here
// with º alone four times and ª alone twice. Both European and Brazilian spellings feed the one
// model, for example "Fatura da eletricidade" next to "econômico", so names of either kind are
// reported as plain Portuguese.
const char kPortuguese[] =
    "O relatório anual da empresa apresenta a situação financeira e as previsões para o "
    "próximo ano. Fotos da viagem, férias no Algarve, aniversário da avó, casamento, Natal em "
    "família, São João. Fatura da eletricidade, recibo, declaração de rendimentos, contrato "
    "de arrendamento, currículo, candidatura, apresentação, reunião, ata, informação, "
    "educação, administração, ações, opções, soluções, canções, lições, informações, atenção, "
    "então, não, são, mãe, pão, mão, irmão, irmãs, coração, português, inglês, três, mês, "
    "você, está, já, até, só, também, música, página, número, último, próximo, prático, "
    "técnico, público, político, econômico, família, escritório, relatórios, balanço, começo, "
    "preço, serviço, órgão, Conceição, Sebastião, Gonçalves, Magalhães, Guimarães, Brasília, "
    "São Paulo, Goiás, Pará, Maranhão, Paraná, Ceará, Amapá, Belém, Florianópolis, Ação de "
    "graças, avaliação, orçamento, documentação, manutenção, produção, direção, lição de "
    "casa, fotografias, vídeos, cópia, versão final, até amanhã, obrigado, você está bem? "
    "Encomenda nº 45, fatura nº 12, 1º andar, 2º esquerdo, 3ª classe, 2ª feira, 1º lugar, 5º "
    "ano.";

// Each accented vowel here stands at the end of its word, and that position is what the model
// learns. The letter à occurs 14 times and is followed by a word end each time, so the end has a
// probability above 14 / 20 and scores over 4.1. Another letter after à keeps just 6 / 20 of its
// overall share, which is how a French or Portuguese word falls behind under this model. The
// single lone "è" gives that letter its one-letter score, ln(1.1 / 2) + 4.5, about 3.9; "c'è" is a
// three-letter word because of its apostrophe.
const char kItalian[] =
    "La relazione annuale della società contiene il bilancio e le previsioni per il prossimo "
    "anno. Foto delle vacanze, città, università, perché, però, più, così, già, giù, può, "
    "c'è, è, caffè, lunedì, martedì, mercoledì, giovedì, venerdì, sabato, domenica, Niccolò, "
    "Forlì, Cantù, Fattura, ricevuta, contratto di affitto, curriculum, domanda di "
    "iscrizione, presentazione, riunione, verbale, documenti, progetto, preventivo, ordine, "
    "pagamento, dichiarazione dei redditi, attività, qualità, quantità, novità, libertà, "
    "verità, felicità, età, metà, realtà, virtù, gioventù, ragù, menù, perciò, cioè, "
    "affinché, poiché, né, sé, ventitré, Musica italiana, canzoni, opera, teatro, scuola, "
    "lezione, esercizi, esame, tesi di laurea, matematica, storia, geografia.";

// A short text that leans on words with a trema, since plain Dutch words hold ASCII letters alone
// and are not scored. The letter ë occurs 13 times, eight of them after e (ideeën, geëxporteerd)
// and three after i. The row for e is long, so an ë seen after it just once would hardly rise
// above the smoothing; the repeats are needed. In the other direction n follows ë six times, a
// probability above 6 / 19, which scores about 3.3 or more. The pair ij is written as two ordinary
// letters, so it adds nothing on its own.
const char kDutch[] =
    "Het jaarverslag van het bedrijf bevat de begroting en de resultaten. Foto's van de "
    "vakantie, verjaardag, bruiloft, kerstmis, rekening, factuur, offerte, contract, "
    "sollicitatie, verslag, vergadering, notulen, presentatie, financiële overzicht, "
    "geïnteresseerd, coördinator, reünie, ideeën, beëindiging, geëxporteerd, naïef, zeeën, "
    "één, vóór, café, privé, financiën, België, Curaçao, Oekraïne, Israël, Noël, "
    "tweeëntwintig, drieëndertig, knieën, geëmigreerd, logeerkamer.";

// One model serves two languages: "møde" and "ansøgning" stand next to "møte" and "søknad", so the
// pairs of both spellings are seen and the reported name covers both. The closing sentence starts
// with the word "Å", which matters because one-letter words have a score of their own. Six words
// start with å and one of them ends right there, so that score is ln(1.1 / 7) + 4.5, about 2.7.
// Without the lone Å it would drop to ln(0.1 / 6) + 4.5, about 0.4.
const char kDanishNorwegian[] =
    "Årsrapport for regnskabsåret, budget, faktura, kvittering, lønseddel, ansøgning, møde, "
    "referat, præsentation, kontrakt, lejekontrakt, forsikring, skat, billeder fra ferien, "
    "sommerferie, jul, fødselsdag, bryllup, familie, børn, søster, bror, mor, far, kære "
    "venner, hilsen. København, Århus, Ålborg, Øresund, Ærø, Sønderborg, Næstved, Tromsø, "
    "Bodø, Trondheim, Bærum, Søren, Jørgen, Bjørn, Øystein, Åse, Kjærsgaard, Lærke, Første, "
    "anden, tredje, år, måned, uge, dag, søndag, mandag, tirsdag, lørdag, gå, få, stå, så, "
    "på, også, både, være, lære, høre, købe, møbler, køkken, spørgsmål, æble, ærlig, ære, "
    "nærmere, først, størrelse, færdig, mødested, søknad, møte, økonomi, skjønn, bøker, "
    "blåbær, smørrebrød, rødgrød med fløde, Å være eller ikke være.";

// Swedish is told from its neighbours by having å, ä and ö together: the German and Finnish texts
// contain no å, and the Danish and Norwegian one has no ä or ö. In a name such as "blåbär" the
// pairs l-å, å-b, b-ä and ä-r are scored, while the ASCII ones (start-b, b-l and r-end) are
// skipped. Under the Finnish model l-å costs -5 and å-b is charged 2 below the plain likelihood of
// b. Short words such as "gå", "få", "på" and "stå" teach that å often ends a word.
const char kSwedish[] =
    "Årsredovisning för räkenskapsåret, budget, faktura, kvitto, lönebesked, ansökan, möte, "
    "protokoll, presentation, avtal, hyresavtal, försäkring, skatteverket, deklaration, "
    "bilder från semestern, midsommar, jul, födelsedag, bröllop, familj, barn, syster, "
    "bröder, mormor, farfar, hälsningar. Göteborg, Malmö, Västerås, Örebro, Linköping, "
    "Jönköping, Umeå, Luleå, Gävle, Södermalm, Skåne, Åre, Åsa, Björn, Göran, Märta, Östen, "
    "Första, andra, tredje, år, månad, vecka, söndag, måndag, tisdag, lördag, gå, få, stå, "
    "så, på, också, både, vara, lära, höra, köpa, möbler, kök, fråga, äpple, ärlig, närmare, "
    "först, större, färdig, mötesplats, ekonomi, vacker, böcker, blåbär, smörgås, räksmörgås, "
    "köttbullar, kärlek, sjuksköterska, skärmdump, nedladdningar, mappar, övrigt, översikt, "
    "ändringar, utkast, slutversion, kopia.";

// Everyday Finnish needs just ä and ö beyond ASCII, so the borrowed words and foreign names are
// there to give š and ž slots at all. The model has š at the start of a word (šekki, šampoo) and
// after t (tšello, Tšehov). The letter ž comes from "Žanna" and "žanri" alone; both have a next,
// so that pair scores above ln(2 / 8) + 4.5, about 3.1. Dropping those two words would make ž
// foreign. In "gradu -tutkielma" the space and the hyphen collapse into a single word boundary.
const char kFinnish[] =
    "Vuosikertomus, talousarvio, lasku, kuitti, palkkalaskelma, hakemus, kokous, pöytäkirja, "
    "esitys, sopimus, vuokrasopimus, vakuutus, veroilmoitus, kuvat lomalta, kesäloma, joulu, "
    "syntymäpäivä, häät, perhe, lapset, äiti, isä, sisko, veli, terveisiä. Hyvää päivää, "
    "kiitos, näkemiin, tämä, että, myös, mutta, kun, kävin, käydä, mennä, tehdä, nähdä, sää, "
    "työ, työpaikka, yö, päivä, viikko, kuukausi, vuosi, lähettäjä, vastaanottaja, "
    "yhteenveto, liitteet, tärkeä, äänite, kääntäjä, käyttöohje, yhtiö, Jyväskylä, "
    "Hämeenlinna, Mäntsälä, Pieksämäki, Seinäjoki, Äänekoski, Pälkäne, Väinämöinen, "
    "jääkiekko, öljy, luonnos, lopullinen versio, kopio. Šakkiturnaus, šekki, šampoo, "
    "Tšekki, Tšaikovski, Tšehov, tšello, Žanna, žanri, šaahi, šokki, šortsit, šifonki, "
    "kuitit ja laskut, työsopimus, palkkakuitti, matkakuvat, mökkiviikonloppu, "
    "häämatka, ylioppilasjuhlat, valmistujaiset, pro gradu -tutkielma, kandidaatintyö, "
    "lähdeluettelo, liitteet, kaaviot, esitelmä, tiivistelmä, äänikirja, kesämökki, "
    "järvenranta, mustikkametsä, saunailta, Hämeen linna, Tampere, Turku, Oulu, Espoo, "
    "Vantaa, Lahti, Kuopio, Pori, Joensuu, Lappeenranta, Vaasa, Kotka, Mikkeli, Rovaniemi, "
    "Virtanen, Korhonen, Mäkinen, Nieminen, Mäkelä, Hämäläinen, Laine, Heikkinen, Koskinen, "
    "Järvinen, Lehtonen, Lehtinen, Saarinen, Salminen, Heinonen, Niemi, Heikkilä, Kinnunen.";

// The model built from this text carries a handicap, set in the table below: its total starts at
// -2 instead of the default. That is added once for the whole set of names, not per word, so it
// decides close cases among few names and fades when many words fit. The letters ð and þ give the
// language its profile. Words such as "Þór", "það" and "þegar" put þ at the start of a word,
// whereas ð is seen inside words and at their end ("að", "með", "veður"), so swapping the two
// positions scores badly.
const char kIcelandic[] =
    "Ársskýrsla fyrirtækisins, fjárhagsáætlun, reikningur, kvittun, launaseðill, umsókn, "
    "fundargerð, kynning, samningur, leigusamningur, trygging, skattframtal, myndir úr "
    "fríinu, sumarfrí, jól, afmæli, brúðkaup, fjölskylda, börn, systir, bróðir, móðir, faðir, "
    "kveðja. Reykjavík, Akureyri, Ísafjörður, Þingvellir, Hafnarfjörður, Kópavogur, "
    "Egilsstaðir, Sauðárkrókur, Þórunn, Guðrún, Sigurður, Jón, Björk, Þór, Ásdís, Halldóra, "
    "Davíð. Það er þetta, þú og ég, hvað, hvar, þegar, líka, góðan daginn, takk fyrir, bók, "
    "bækur, næsta ár, úti, veður, eða, með, við, frá, að, því.";

// One of the longer texts, as the Polish letters stand next to many different neighbours and each
// pair has to be seen to score well. The letter ź shows why: it comes from "Łódź", "źle",
// "październik", "źródło" and "jaźń", each time with a different next letter or the word end. Each
// of these five gets a probability above 1 / (5 + 6), about 2.1 or more in score. Removing one of
// the words leaves that follower with the smoothed share alone. Single-letter words such as "z"
// and "o" are ASCII and never scored themselves.
const char kPolish[] =
    "Sprawozdanie roczne spółki, budżet, faktura, paragon, rachunek, umowa najmu, wniosek, "
    "podanie, życiorys, świadectwo pracy, zaświadczenie, zeznanie podatkowe, przelew, wyciąg "
    "z konta, ubezpieczenie. Zdjęcia z wakacji, urodziny babci, ślub, wesele, Boże "
    "Narodzenie, Wielkanoc, wycieczka nad morze, góry, Kraków, Łódź, Gdańsk, Poznań, Wrocław, "
    "Białystok, Częstochowa, Zakopane, Świnoujście, Kraśnik, Jelenia Góra. Prezentacja, "
    "spotkanie, protokół, zebranie, notatki, ćwiczenia, zadania, rozwiązania, egzamin, "
    "wykład, praca magisterska, szkoła, uczeń, nauczyciel, język polski, książka, muzyka, "
    "piosenki, zespół, płyta. Mój, twój, jego, jej, nasz, wasz, ich, być, mieć, móc, chcieć, "
    "iść, jeść, pić, wiedzieć, rozumieć, mówić, pisać, czytać, się, że, już, jeszcze, też, "
    "także, więc, gdzie, kiedy, dlaczego, bardzo, dobrze, źle, dziękuję, proszę, cześć, dzień "
    "dobry, miesiąc, tydzień, poniedziałek, wtorek, środa, czwartek, piątek, sobota, "
    "niedziela, styczeń, luty, marzec, kwiecień, czerwiec, lipiec, sierpień, wrzesień, "
    "październik, listopad, grudzień, Wałęsa, Kościuszko, Małgorzata, Józef, Łukasz, Paweł, "
    "Wojciech, Agnieszka, Żaneta, Zbigniew, Jędrzej, Grzegorz, Przemysław, Stanisław, "
    "Mickiewicz, Słowacki, Sienkiewicz, źródło, żółty, gęś, jaźń, ząb, mąż, wąż, dąb, "
    "zdjęcia, dokumenty, kopia zapasowa, wersja ostateczna, szkic, sprawozdanie finansowe, "
    "zamówienie, oferta cenowa. Zdjęcia rodzinne, dzieci, rodzice, mama, tata, babcia, "
    "dziadek, brat, siostra, przyjaciele, sąsiedzi, dom, mieszkanie, pokój, kuchnia, "
    "łazienka, sypialnia, ogród, samochód, rower, samolot, pociąg, autobus, dworzec, szpital, "
    "apteka, lekarz, podatek, ustawa, załącznik do umowy, wynagrodzenie, wniosek o urlop, "
    "świadectwo, album ze zdjęciami, filmy, teksty piosenek, święto, edukacja, zima, wiosna, "
    "lato, jesień, dzisiaj, jutro, wczoraj, tutaj, tam, ciepły, zimny, ładny, duży, mały, "
    "nowy, stary, dobry, zły, pierwszy, drugi, trzeci, chleb, mleko, masło, ser, jajka, mięso, "
    "ryba, warzywa, owoce, zupa, żurek, bigos, gołąbki, pączki.";

// The sentence about the yellow horse (Příliš žluťoučký kůň ...) is here for its letters: ď, ť and
// ó come from it and would otherwise get no slot. One sighting is enough for a good pair, since á
// after ď gets more than 1 / (1 + 6), about 2.6 in score, and unseen followers still keep 6 / 7 of
// their overall share. The later lines repeat ů after many consonants and at word ends (dokladů,
// obrázků, domů), because the letter is frequent in names and the Slovak text does not contain it.
const char kCzech[] =
    "Výroční zpráva společnosti, rozpočet, faktura, účtenka, nájemní smlouva, žádost, "
    "životopis, potvrzení, daňové přiznání, výpis z účtu, pojištění. Fotky z dovolené, "
    "narozeniny, svatba, Vánoce, Velikonoce, výlet na hory, Praha, Brno, Ostrava, Plzeň, "
    "Olomouc, Liberec, České Budějovice, Hradec Králové, Ústí nad Labem, Pardubice, Zlín, "
    "Jihlava, Třebíč, Kroměříž, Přerov, Děčín, Tábor, Příbram. Prezentace, schůzka, zápis z "
    "jednání, porada, poznámky, cvičení, úkoly, řešení, zkouška, přednáška, diplomová práce, "
    "bakalářská práce, škola, žák, učitel, čeština, kniha, hudba, písničky, skupina. Můj, "
    "tvůj, náš, váš, být, mít, moci, chtít, jít, jíst, pít, vědět, rozumět, mluvit, psát, "
    "číst, že, už, ještě, také, proto, kde, kdy, proč, velmi, dobře, špatně, děkuji, prosím, "
    "ahoj, dobrý den, měsíc, týden, pondělí, úterý, středa, čtvrtek, pátek, sobota, neděle, "
    "leden, únor, březen, duben, květen, červen, červenec, srpen, září, říjen, listopad, "
    "prosinec, Dvořák, Čapek, Jiří, Jiřina, Růžena, Věra, Kateřina, Tomáš, Lukáš, Šárka, "
    "Zdeněk, Přemysl, Žofie, háček, čárka, kroužek, Příliš žluťoučký kůň úpěl ďábelské ódy, "
    "dokumenty, záloha, konečná verze, koncept, účetní uzávěrka, objednávka, cenová nabídka. "
    "Seznam souborů, přehled výdajů a příjmů, kopie dokladů, fotky z výletů, záznamy hovorů, "
    "půl roku, půjčka, důležité, dům, domů, stůl, vůz, může, můžete, průvodce, průkaz, "
    "půdorys, nákup, dnů, obrázků, zámků, růže, vůně, původní, důvod, kůže, sůl, "
    "obývací pokoj, kuchyň, ložnice, koupelna, byt, nájem, majitel, otázky, fotka, návrh.";

// Shares most accented letters with Czech, so the two models are separated mainly by ľ, ĺ, ŕ, ô
// and ä on this side and by ů, ř and ě on the other. Some of these hang on a single word: ŕ comes
// from "kŕdeľ" and ĺ from "vĺčatá". With "vĺčatá" present the pair ĺ-č scores above ln(1 / 7) +
// 4.5, about 2.6; without it the pair v-ĺ would fall to the foreign score of -5. Check that a
// letter occurs elsewhere before taking a word out.
const char kSlovak[] =
    "Výročná správa spoločnosti, rozpočet, faktúra, pokladničný blok, nájomná zmluva, "
    "žiadosť, životopis, potvrdenie, daňové priznanie, výpis z účtu, poistenie. Fotky z "
    "dovolenky, narodeniny, svadba, Vianoce, Veľká noc, výlet do hôr, Bratislava, Košice, "
    "Prešov, Žilina, Nitra, Banská Bystrica, Trnava, Trenčín, Poprad, Piešťany, Dolný Kubín, "
    "Ľubochňa, Štúrovo. Prezentácia, stretnutie, zápisnica, porada, poznámky, cvičenia, "
    "úlohy, riešenia, skúška, prednáška, diplomová práca, škola, žiak, učiteľ, slovenčina, "
    "kniha, hudba, pesničky. Môj, tvoj, náš, váš, byť, mať, môcť, chcieť, ísť, jesť, piť, "
    "vedieť, rozumieť, hovoriť, písať, čítať, že, už, ešte, tiež, preto, kde, kedy, prečo, "
    "veľmi, dobre, zle, ďakujem, prosím, ahoj, dobrý deň, mesiac, týždeň, pondelok, utorok, "
    "streda, štvrtok, piatok, sobota, nedeľa, Ľudovít, Štefánik, Ľubomír, Ján, Jozef, Mária, "
    "Zuzana, Ďurica, Dubček, kôň, kŕdeľ, vĺčatá, päť, mäso, ľad, ťava, konečná verzia, "
    "účtovná závierka, objednávka. Rodinné fotky, deti, rodičia, mama, otec, stará mama, "
    "starý otec, brat, sestra, kamaráti, susedia, dom, byt, izba, kuchyňa, kúpeľňa, spálňa, "
    "záhrada, auto, bicykel, lietadlo, vlak, autobus, stanica, nemocnica, lekáreň, lekár, "
    "daň, zákon, príloha zmluvy, mzda, žiadosť o dovolenku, vysvedčenie, fotoalbum, videá, "
    "texty piesní, oslava, vzdelávanie, zima, jar, leto, jeseň, dnes, zajtra, včera, tu, tam, "
    "teplý, studený, pekný, veľký, malý, nový, starý, dobrý, zlý, prvý, druhý, tretí, "
    "chlieb, mlieko, maslo, syr, vajcia, mäso, ryba, zelenina, ovocie, polievka, halušky.";

// The long vowels ő and ű must be typed with the double acute. In the Western code pages the same
// bytes read as õ and û, which this text does not contain, so that reading pays -5 for each of
// them here, while the Central European reading finds well-known pairs. The many words with ő and
// ű give those letters varied neighbours. The pronoun "ő" stands alone once among seven words
// starting with that letter, so its one-letter score is ln(1.1 / 8) + 4.5, about 2.5. Repeated
// season names simply count again; nothing removes duplicates.
const char kHungarian[] =
    "Éves jelentés, költségvetés, számla, nyugta, bérleti szerződés, kérelem, önéletrajz, "
    "igazolás, adóbevallás, bankszámlakivonat, biztosítás. Fényképek a nyaralásról, "
    "születésnap, esküvő, karácsony, húsvét, kirándulás a hegyekbe, Budapest, Debrecen, "
    "Szeged, Miskolc, Pécs, Győr, Nyíregyháza, Kecskemét, Székesfehérvár, Szombathely, "
    "Szolnok, Tatabánya, Kaposvár, Érd, Veszprém, Békéscsaba, Zalaegerszeg, Sopron, Eger, "
    "Dunaújváros, Hódmezővásárhely, Őrség, Hévíz, Balatonfüred, Siófok. Előadás, értekezlet, "
    "jegyzőkönyv, megbeszélés, jegyzetek, gyakorlatok, feladatok, megoldások, vizsga, "
    "szakdolgozat, iskola, tanuló, tanár, magyar nyelv, könyv, zene, dalok, együttes. Őszi "
    "levelek, ősz, tél, tavasz, nyár, hétfő, kedd, szerda, csütörtök, péntek, szombat, "
    "vasárnap, január, február, március, április, május, június, július, augusztus, "
    "szeptember, október, nagyon, köszönöm, kérem, szívesen, jó napot, viszontlátásra, "
    "hölgyem, úr, ő, ők, mű, műhely, művészet, műszaki, tűz, fűzfa, gyűjtemény, gyűrű, hűtő, "
    "szűrő, tükör, föld, ütő, őr, erőmű, cső, idő, első, második, harmadik, negyedik, ötödik, "
    "külső, belső, felső, alsó, nő, kő, kőműves, Győző, Előd, Ödön, Örs, Tünde, Ildikó, "
    "Zsófia, Éva, Árpád, Béla, László, Kovács, Szabó, Tóth, Horváth, Molnár, Németh, Takács, "
    "Juhász, Mészáros, Rácz, Szűcs, Árvíztűrő tükörfúrógép, dokumentumok, biztonsági mentés, "
    "végleges változat, vázlat, megrendelés, árajánlat, beszámoló, fényképek, könyvelés, "
    "összesítő, kimutatás, ügyfelek. Családi fotók, gyerekek, szülők, anya, apa, nagymama, "
    "nagypapa, fiútestvér, lánytestvér, barátok, szomszédok, ház, lakás, szoba, konyha, "
    "fürdőszoba, hálószoba, kert, autó, kerékpár, repülő, vonat, busz, pályaudvar, kórház, "
    "gyógyszertár, orvos, adó, törvény, szerződés melléklete, fizetés, szabadságkérelem, "
    "bizonyítvány, fényképalbum, videók, dalszövegek, ünnep, oktatás, tél, tavasz, nyár, ősz, "
    "ma, holnap, tegnap, itt, ott, meleg, hideg, szép, nagy, kicsi, új, régi, jó, rossz, "
    "kenyér, tej, vaj, sajt, tojás, hús, hal, zöldség, gyümölcs, leves, pörkölt, főzelék, "
    "tőke, erő, erőforrás, kőszeg, fűtés, bűvös, lőtér, nőgyógyász, szőlő, bőrönd, cipőbolt.";

// The text mixes two spellings of the same letters: "Iași" and "Constanța" use the comma below,
// "maşină" and "educaţie" the cedilla. Folding turns the comma forms into the cedilla ones, so
// both feed one row of counts; "Ștefan" is first lowered to ș and then becomes ş. Names go through
// the same folding before scoring, so either spelling fits equally well, and words may be added
// here in whichever form is at hand. The frequent endings in ă and ți and the starts in î (în,
// întâlnire) supply the pairs with word boundaries.
const char kRomanian[] =
    "Raport anual al societății, buget, factură, chitanță, contract de închiriere, cerere, "
    "curriculum vitae, adeverință, declarație de venit, extras de cont, asigurare. Poze din "
    "vacanță, ziua de naștere, nuntă, Crăciun, Paște, excursie la munte, București, "
    "Timișoara, Iași, Constanța, Craiova, Brașov, Galați, Ploiești, Brăila, Pitești, Bacău, "
    "Târgu Mureș, Buzău, Botoșani, Râmnicu Vâlcea, Piatra Neamț, Focșani, Târgoviște, Reșița, "
    "Bistrița, Călărași, Zalău, Sfântu Gheorghe, Bârlad. Prezentare, ședință, proces-verbal, "
    "întâlnire, notițe, exerciții, teme, soluții, examen, lucrare de licență, școală, elev, "
    "profesor, limba română, carte, muzică, cântece, formație. Și, în, să, că, este, sunt, "
    "pentru, această, acești, până, când, după, față, mâine, astăzi, bună ziua, mulțumesc, vă "
    "rog, luni, marți, miercuri, joi, vineri, sâmbătă, duminică, Ștefan, Mircea, Ioana, "
    "Mădălina, Ionuț, Cătălin, Răzvan, Bogdan, Andreea, documente, copie de rezervă, "
    "versiunea finală, ciornă, comandă, ofertă de preț, fotografii. Poze de familie, copii, "
    "părinţi, mamă, tată, bunică, bunic, frate, soră, prieteni, vecini, casă, apartament, "
    "cameră, bucătărie, baie, dormitor, grădină, maşină, bicicletă, avion, tren, autobuz, "
    "gară, spital, farmacie, medic, impozit, lege, anexă la contract, salariu, cerere de "
    "concediu, diplomă, album foto, filme, versuri, sărbătoare, educaţie, iarnă, primăvară, "
    "vară, toamnă, azi, mâine, ieri, aici, acolo, cald, rece, frumos, mare, mic, nou, vechi, "
    "bun, rău, primul, al doilea, pâine, lapte, unt, brânză, ouă, carne, peşte, legume, "
    "fructe, ciorbă, sarmale, mămăligă, cozonac.";

// Serves Croatian, Serbian in Latin letters and Slovene with a single model, which is why cities
// such as Niš, Čačak, Ljubljana and Maribor appear together and the reported name lists all three.
// The surnames in -ić are repeated on purpose of the counts: they make ć after i, and the word end
// after ć, likely pairs. Đ has to be the letter U+0110, which lowers to đ. The Icelandic capital
// looks the same but lowers to ð and would open a separate slot. The sound dž is counted as two
// letters.
const char kCroatian[] =
    "Godišnje izvješće, proračun, račun, potvrda o uplati, ugovor o najmu, zahtjev, "
    "životopis, uvjerenje, porezna prijava, izvod s računa, osiguranje. Slike s ljetovanja, "
    "rođendan, vjenčanje, Božić, Uskrs, izlet u planine, Zagreb, Split, Rijeka, Osijek, "
    "Zadar, Šibenik, Čakovec, Varaždin, Dubrovnik, Požega, Vukovar, Đakovo, Karlovac, Sisak, "
    "Beograd, Niš, Novi Sad, Kragujevac, Čačak, Šabac, Užice, Sarajevo, Banja Luka, Tuzla, "
    "Mostar, Zenica, Bihać, Ljubljana, Maribor, Celje, Kranj, Koper. Prezentacija, sastanak, "
    "zapisnik, bilješke, vježbe, zadaci, rješenja, ispit, predavanje, diplomski rad, škola, "
    "učenik, učitelj, hrvatski jezik, knjiga, glazba, pjesme, grupa. Što, gdje, kada, zašto, "
    "jer, već, još, također, možda, hvala, molim, dobar dan, laku noć, ponedjeljak, utorak, "
    "srijeda, četvrtak, petak, subota, nedjelja, siječanj, veljača, ožujak, travanj, svibanj, "
    "lipanj, srpanj, kolovoz, rujan, listopad, studeni, prosinac, Đorđe, Đurđica, Ivana, "
    "Luka, Matej, Željko, Živko, Šime, Čedo, Ćiro, Mažuranić, Gundulić, Krleža, Šenoa, "
    "Andrić, Đoković, Modrić, Kovačević, Petrović, Jovanović, Marković, Đurić, Nikolić, "
    "Babić, Ilić, Šarić, Žužul, šalica čaja, žaba, čokolada, ćevapi, džem, đak, mačka, kuća, "
    "noć, ćuk, sreća, dokumenti, sigurnosna kopija, konačna verzija, narudžba, ponuda. "
    "Obiteljske slike, djeca, roditelji, majka, otac, baka, djed, brat, sestra, prijatelji, "
    "susjedi, kuća, stan, soba, kuhinja, kupaonica, spavaća soba, vrt, automobil, bicikl, "
    "zrakoplov, vlak, autobus, kolodvor, bolnica, ljekarna, liječnik, porez, zakon, prilog "
    "ugovoru, plaća, zahtjev za godišnji odmor, svjedodžba, fotoalbum, videozapisi, tekstovi "
    "pjesama, zabava, obrazovanje, zima, proljeće, ljeto, jesen, danas, sutra, jučer, ovdje, "
    "tamo, toplo, hladno, lijep, velik, malen, nov, star, dobar, loš, prvi, drugi, treći, "
    "kruh, mlijeko, maslac, sir, jaja, meso, riba, povrće, voće, juha, sarma, čevapčići.";

const char kTurkish[] =
    "Şirketin yıllık faaliyet raporu, bütçe, fatura, makbuz, kira sözleşmesi, dilekçe, "
    "özgeçmiş, belge, vergi beyannamesi, hesap özeti, sigorta. Tatil fotoğrafları, doğum "
    "günü, düğün, bayram, yılbaşı, dağ gezisi, İstanbul, Ankara, İzmir, Bursa, Antalya, "
    "Adana, Konya, Gaziantep, Şanlıurfa, Kocaeli, Mersin, Diyarbakır, Hatay, Manisa, Kayseri, "
    "Samsun, Balıkesir, Kahramanmaraş, Aydın, Denizli, Sakarya, Tekirdağ, Muğla, Eskişehir, "
    "Trabzon, Erzurum, Çanakkale, Çorum, Kütahya, Ağrı, Muş, Iğdır, Şırnak, Niğde, Uşak, "
    "Düzce, Kırşehir, Kırıkkale, Bartın, Bingöl, Elazığ, Zonguldak. Sunum, toplantı, tutanak, "
    "görüşme, notlar, alıştırmalar, ödevler, çözümler, sınav, ders, tez, okul, öğrenci, "
    "öğretmen, Türkçe, kitap, müzik, şarkılar, albüm. Bir, bu, şu, ve, ile, için, gibi, çok, "
    "daha, değil, var, yok, ama, şimdi, sonra, önce, bugün, yarın, dün, teşekkür ederim, "
    "lütfen, merhaba, günaydın, iyi akşamlar, pazartesi, salı, çarşamba, perşembe, cuma, "
    "cumartesi, pazar, ocak, şubat, mart, nisan, mayıs, haziran, temmuz, ağustos, eylül, "
    "ekim, kasım, aralık, Ahmet, Mehmet, Ayşe, Fatma, Gülşen, Şükrü, Ümit, Özlem, Çağla, "
    "Büşra, Yağmur, Ilgın, Işık, Doğan, Öztürk, Yılmaz, Kılıç, Güneş, Çelik, Şahin, Yıldız, "
    "Yıldırım, Arslan, Koç, Özdemir, Kaya, Demir, Çiçek, kağıt, kâğıt, ağaç, kış, ılık, ışık, "
    "güzel, üzgün, göz, söz, yüz, düz, kuş, taş, iş, baş, yaş, aşk, dağ, çocuk, çay, "
    "belgeler, yedek, son sürüm, taslak, sipariş, fiyat teklifi, fotoğraflar, müşteri "
    "listesi, ödeme, gönderilen. Kat planı, iş planı, toplantı notları, fiyat listesi, "
    "müşteri adı, yıllık raporu, banka hesabı, sınav sonuçları, ders notları, okulun adı, "
    "ailesi, arabası, kapısı, odası, evin fotoğrafları, annemin tarifi, babamın doğum günü, "
    "kızımın okulu, oğlumun karnesi, kardeşimin düğünü, arkadaşlarımız, komşumuz, "
    "apartman yönetimi, aidat makbuzu, elektrik faturası, su faturası, doğalgaz, internet "
    "aboneliği, cep telefonu, bilgisayar, yazıcı, kullanım kılavuzu, garanti belgesi, "
    "nüfus cüzdanı, kimlik kartı, pasaport, vize başvurusu, sağlık raporu, reçete, "
    "hastane, eczane, doktor, diş hekimi, tapu, kira kontratı, satış sözleşmesi, vekaletname, "
    "ıspanak, ılık su, ırmak, ısıtma, ışıklar, sığır, kısa, kırmızı, sarı, mavi, yeşil, "
    "siyah, beyaz, büyük, küçük, yeni, eski, iyi, kötü, birinci, ikinci, üçüncü, dördüncü.";

// Phrases are used as well as single words because the case endings carry the special letters:
// "klientų sąrašas", "kainų pasiūlymas" and "gražių" put ų at the end of words, where a list of
// basic forms would rarely show it. The preposition "į" appears once on its own among five words
// starting with that letter, so a lone į scores ln(1.1 / 6) + 4.5, about 2.8, instead of the
// roughly 0.4 it would get if it never stood alone. Both ė and ę get slots of their own, as
// folding does not strip these accents.
const char kLithuanian[] =
    "Metinė ataskaita, biudžetas, sąskaita faktūra, kvitas, nuomos sutartis, prašymas, "
    "gyvenimo aprašymas, pažyma, pajamų deklaracija, banko išrašas, draudimas. Atostogų "
    "nuotraukos, gimtadienis, vestuvės, Kalėdos, Velykos, kelionė į kalnus, Vilnius, Kaunas, "
    "Klaipėda, Šiauliai, Panevėžys, Alytus, Marijampolė, Mažeikiai, Jonava, Utena, Kėdainiai, "
    "Telšiai, Tauragė, Ukmergė, Visaginas, Palanga, Druskininkai, Šilutė, Kretinga, "
    "Radviliškis, Rokiškis, Biržai, Plungė. Pristatymas, susitikimas, protokolas, užrašai, "
    "pratimai, užduotys, sprendimai, egzaminas, paskaita, baigiamasis darbas, mokykla, "
    "mokinys, mokytojas, lietuvių kalba, knyga, muzika, dainos, grupė. Aš, tu, jis, ji, mes, "
    "jūs, jie, būti, turėti, galėti, norėti, eiti, valgyti, gerti, žinoti, suprasti, kalbėti, "
    "rašyti, skaityti, kad, jau, dar, taip pat, todėl, kur, kada, kodėl, labai, gerai, "
    "blogai, ačiū, prašau, labas, laba diena, mėnuo, savaitė, pirmadienis, antradienis, "
    "trečiadienis, ketvirtadienis, penktadienis, šeštadienis, sekmadienis, sausis, vasaris, "
    "kovas, balandis, gegužė, birželis, liepa, rugpjūtis, rugsėjis, spalis, lapkritis, "
    "gruodis, Jonas, Petras, Rūta, Dalia, Gintarė, Aušra, Žydrūnas, Šarūnas, Česlovas, "
    "Vytautas, Kęstutis, Gediminas, Jūratė, Eglė, Živilė, Ąžuolas, Žalgiris, žąsis, ąsotis, "
    "įėjimas, lietuviškų, gražių, naujų, mūsų, jūsų, vaikų, dokumentai, atsarginė kopija, "
    "galutinė versija, juodraštis, užsakymas, kainų pasiūlymas, nuotraukos, klientų sąrašas, "
    "mokėjimas, sąskaitos. Šaltibarščiai, cepelinai, kugelis, šakotis, skruzdėlynas, "
    "varškės sūreliai, bulvių plokštainis, agurkų salotos, obuolių pyragas, kiaulienos "
    "kepsnys, grybų sriuba, duona, pienas, sviestas, sūris, kiaušiniai, mėsa, žuvis, "
    "daržovės, vaisiai, uogos, šeima, vaikai, tėvai, mama, tėtis, senelis, močiutė, brolis, "
    "sesuo, draugai, kaimynai, namai, butas, kambarys, virtuvė, vonia, miegamasis, svetainė, "
    "kiemas, sodas, mašina, dviratis, kelionė, lėktuvas, traukinys, autobusas, stotis, "
    "ligoninė, vaistinė, gydytojas, receptas, mokestis, įstatymas, sutarties priedas, "
    "darbo užmokestis, atostogų prašymas, pažymėjimas, liudijimas, ataskaitų rinkinys, "
    "nuotraukų albumas, vaizdo įrašai, garso įrašas, dainų tekstai, šventė, švietimas, "
    "žiema, pavasaris, vasara, ruduo, šiandien, rytoj, vakar, čia, ten, kur, šitas, tas, "
    "šiltas, šaltas, gražus, didelis, mažas, naujas, senas, geras, blogas, pirmas, antras.";

// The softened consonants ģ, ķ, ļ and ņ are rare, so names like "Ģirts", "Ķēniņš", "Ņina" and
// "Ļena" show them at the start of a word and other entries show them inside. For ķ the text has
// six sightings, four of them before i (rēķins twice, šķirsts, ķirbis), so i after ķ has a
// probability above 4 / 12 and scores about 3.4 or more. Words made of ASCII letters alone still
// belong here: they set the overall share of each letter, which stands in for the pairs that were
// never seen.
const char kLatvian[] =
    "Gada pārskats, budžets, rēķins, kvīts, īres līgums, iesniegums, dzīves gājums, izziņa, "
    "ienākumu deklarācija, konta izraksts, apdrošināšana. Atvaļinājuma fotogrāfijas, "
    "dzimšanas diena, kāzas, Ziemassvētki, Lieldienas, ceļojums uz kalniem, Rīga, Daugavpils, "
    "Liepāja, Jelgava, Jūrmala, Ventspils, Rēzekne, Valmiera, Jēkabpils, Ogre, Tukums, Cēsis, "
    "Salaspils, Kuldīga, Saldus, Talsi, Dobele, Krāslava, Bauska, Sigulda, Līvāni, Gulbene, "
    "Madona, Limbaži, Preiļi, Alūksne. Prezentācija, sanāksme, protokols, piezīmes, "
    "vingrinājumi, uzdevumi, risinājumi, eksāmens, lekcija, bakalaura darbs, skola, skolēns, "
    "skolotājs, latviešu valoda, grāmata, mūzika, dziesmas, grupa. Es, tu, viņš, viņa, mēs, "
    "jūs, viņi, būt, gribēt, iet, ēst, dzert, zināt, saprast, runāt, rakstīt, lasīt, ka, jau, "
    "vēl, arī, tāpēc, kur, kad, kāpēc, ļoti, labi, slikti, paldies, lūdzu, sveiki, labdien, "
    "mēnesis, nedēļa, pirmdiena, otrdiena, trešdiena, ceturtdiena, piektdiena, sestdiena, "
    "svētdiena, janvāris, februāris, aprīlis, jūnijs, jūlijs, Jānis, Pēteris, Andris, Kārlis, "
    "Mārtiņš, Krišjānis, Ģirts, Ķēniņš, Ņina, Ļena, Līga, Ilze, Inese, Elīna, Kristīne, Rūta, "
    "Māris, Oļegs, Šķūņi, Žīgure, šķirsts, ķirbis, ģimene, ņemt, ļaudis, dokumenti, rezerves "
    "kopija, galīgā versija, melnraksts, pasūtījums, cenu piedāvājums. Ģimenes bildes, "
    "bērni, vecāki, māte, tēvs, vecmāmiņa, vectēvs, brālis, māsa, draugi, kaimiņi, māja, "
    "dzīvoklis, istaba, virtuve, vannas istaba, guļamistaba, dārzs, automašīna, "
    "velosipēds, lidmašīna, vilciens, autobuss, stacija, slimnīca, aptieka, ārsts, "
    "nodoklis, likums, līguma pielikums, darba alga, atvaļinājuma iesniegums, apliecība, "
    "fotoalbums, videoieraksti, dziesmu teksti, svētki, izglītība, ziema, pavasaris, vasara, "
    "rudens, šodien, rīt, vakar, šeit, tur, silts, auksts, skaists, liels, mazs, jauns, vecs, "
    "labs, slikts, pirmais, otrais, trešais, tehniskā apskate, remonta rēķins, polise, "
    "maize, piens, sviests, siers, olas, gaļa, zivs, dārzeņi, augļi, ogas, zupa, pīrāgi.";

// Estonian shares ä and ö with Finnish but adds õ and ü, which the Finnish text lacks, and these
// decide between the two. Doubled vowels make pairs of a letter with itself, as in "öö" and "jää".
// A block of loanwords and Russian names covers š and ž in the places they take: at the start
// (žanr, šokk), after t (tšekk, tšempion) and doubled or final (dušš, garaaž). Without such words
// those pairs would rest on the letters' overall shares. The hyphen in "Kohtla-Järve" makes
// "Järve" a word of its own.
const char kEstonian[] =
    "Aastaaruanne, eelarve, arve, kviitung, üürileping, taotlus, elulookirjeldus, tõend, "
    "tuludeklaratsioon, kontoväljavõte, kindlustus. Puhkusepildid, sünnipäev, pulmad, jõulud, "
    "lihavõtted, matk mägedesse, Tallinn, Tartu, Narva, Pärnu, Kohtla-Järve, Viljandi, "
    "Rakvere, Kuressaare, Sillamäe, Valga, Võru, Jõhvi, Haapsalu, Keila, Paide, Türi, Põlva, "
    "Jõgeva, Rapla, Põltsamaa, Kärdla, Otepää, Räpina. Esitlus, koosolek, protokoll, märkmed, "
    "harjutused, ülesanded, lahendused, eksam, loeng, lõputöö, kool, õpilane, õpetaja, eesti "
    "keel, raamat, muusika, laulud, ansambel. Mina, sina, tema, meie, teie, nemad, olema, "
    "tahtma, minema, sööma, jooma, teadma, rääkima, kirjutama, lugema, et, juba, veel, ka, "
    "sellepärast, kus, millal, miks, väga, hästi, halvasti, aitäh, palun, tere, tere päevast, "
    "kuu, nädal, esmaspäev, teisipäev, kolmapäev, neljapäev, reede, laupäev, pühapäev, Jüri, "
    "Mari, Tõnu, Mägi, Tõnis, Sõrve, Põder, Ülle, Õie, Ülo, Küllike, õun, jõgi, sõber, õhtu, "
    "pöörane, öö, jää, mööbel, šokolaad, žürii. Perepildid, lapsed, vanemad, ema, isa, "
    "vanaema, vanaisa, vend, õde, sõbrad, naabrid, maja, korter, tuba, köök, vannituba, "
    "magamistuba, aed, auto, jalgratas, lennuk, rong, buss, jaam, haigla, apteek, arst, "
    "maks, seadus, lepingu lisa, palk, puhkuseavaldus, tunnistus, fotoalbum, videod, "
    "laulusõnad, pidu, haridus, talv, kevad, suvi, sügis, täna, homme, eile, siin, seal, "
    "soe, külm, ilus, suur, väike, uus, vana, hea, halb, esimene, teine, kolmas, "
    "leib, piim, või, juust, munad, liha, kala, köögiviljad, puuviljad, marjad, supp. "
    "Šotimaa reis, Šveitsi Alpid, Tšehhi õllepidu, tšekk poest, tšellokontsert, Tšaikovski "
    "klaverikontsert, šampoon, šokk, šašlõkk grillil, šahh ja matt, male ja kabe, žanr, "
    "žest, garaaž, massaaž, pagasi kviitung, dušš, tušš, Šaška, Žanna, Koržets, Kuznetšov, "
    "Tšernõšov, Ušakov, Ženja, Saša, Daša, Maša, Nataša, Tšilli pipar, šeff ja kokk, "
    "tšempion, šifr, šablon, šokolaaditahvel, ažuurne, fašism, kašš, šefkokk, Aleksejev, "
    "Raudsepp, Tamm, Saar, Sepp, Kask, Kukk, Rebane, Ilves, Pärn, Koppel, Lepik, Kõiv, "
    "Õunapuu, Mänd, Kuusk, Jõesaar, Hõbemägi, Lõhmus, kõik pildid, tööleping, "
    "töötasu, tööaja tabel, arveldusarve, koolitunnistus, kooliaasta, sõidupilet, "
    "kaardid, kuulutus, õppekava, uurimistöö, kursusetöö, kokkuvõte, lisad, joonised.";

// Vowels with tone marks are used in composed form: the model brings this text to NFC first, so a
// vowel and its tone become one letter below U+2000. Scoring does not compose its input, so a name
// whose tones are still separate marks finds no slot for them. Words are single short syllables,
// which makes word starts and ends a large part of the pairs. Each "ở" here stands alone, two out
// of two, giving ln(2.1 / 3) + 4.5, about 4.1. The alphabet is the largest of the Latin ones, so
// its evenly spread share per letter is small.
const char kVietnamese[] =
    "Báo cáo thường niên của công ty, ngân sách, hóa đơn, biên lai, hợp đồng thuê nhà, đơn "
    "xin việc, sơ yếu lý lịch, giấy xác nhận, tờ khai thuế, sao kê tài khoản, bảo hiểm. Ảnh "
    "du lịch, sinh nhật, đám cưới, Tết Nguyên Đán, Trung Thu, chuyến đi Đà Lạt, Hà Nội, Thành "
    "phố Hồ Chí Minh, Sài Gòn, Hải Phòng, Đà Nẵng, Cần Thơ, Huế, Nha Trang, Vũng Tàu, Quảng "
    "Ninh, Hạ Long, Nghệ An, Thanh Hóa, Bình Dương, Đồng Nai, Khánh Hòa, Lâm Đồng, Bắc Ninh, "
    "Hưng Yên, Phú Quốc. Bài thuyết trình, cuộc họp, biên bản, ghi chú, bài tập, lời giải, đề "
    "thi, bài giảng, luận văn tốt nghiệp, trường học, học sinh, giáo viên, tiếng Việt, sách, "
    "âm nhạc, bài hát, nhạc trẻ, phim, hình ảnh, tài liệu, hồ sơ, dự án, kế hoạch, thư mục "
    "mới, tháng, năm, ngày, tuần, thứ hai, thứ ba, thứ tư, thứ năm, thứ sáu, thứ bảy, chủ "
    "nhật, tôi, bạn, chúng tôi, họ, là, có, không, được, của, và, với, cho, những, người, "
    "này, đã, sẽ, đang, rất, cảm ơn, xin chào, Nguyễn, Trần, Lê, Phạm, Hoàng, Huỳnh, Phan, "
    "Vũ, Võ, Đặng, Bùi, Đỗ, Hồ, Ngô, Dương, Lý, Hương, Hằng, Thảo, Phương, Dũng, Tuấn, Quỳnh, "
    "Hiếu, Đức, Thủy, Nguyệt, Việt Nam, quê hương, gia đình, mẹ, bố, con, anh, chị, em, ông, "
    "bà, nước, đất, trời, mưa, nắng, giá, mới, cũ, đẹp, khỏe, vui, buồn, yêu, thương, nhớ, "
    "quyển, chương, phần, trang, mục lục, bản sao lưu, bản cuối cùng, bản nháp, đơn đặt hàng, "
    "báo giá, danh sách khách hàng, thanh toán, lương, nhân viên, phòng ban. Báo cáo tài "
    "chính quý một, quý hai, quý ba, quý bốn, năm nay, năm ngoái, ảnh gia đình, con cái, "
    "cha mẹ, ông bà, anh chị em, bạn bè, hàng xóm, ngôi nhà, căn hộ, phòng ngủ, phòng khách, "
    "nhà bếp, phòng tắm, khu vườn, xe máy, ô tô, xe đạp, máy bay, tàu hỏa, xe buýt, nhà ga, "
    "bệnh viện, nhà thuốc, bác sĩ, thuế, luật, phụ lục hợp đồng, tiền lương, đơn xin nghỉ "
    "phép, bằng tốt nghiệp, album ảnh, đoạn phim, lời bài hát, lễ hội, giáo dục, mùa đông, "
    "mùa xuân, mùa hè, mùa thu, hôm nay, ngày mai, hôm qua, ở đây, ở đó, ấm áp, lạnh, to, "
    "nhỏ, tốt, xấu, thứ nhất, thứ hai, cơm, bánh mì, sữa, bơ, phô mai, trứng, thịt, cá, "
    "rau, trái cây, canh, chè, cà phê, trà, quyển sổ, giấy tờ, chứng minh nhân dân.";

// Outside the Latin script no letters are set up in advance, so the alphabet is exactly what this
// text contains, down to ъ, щ and э. Each letter is non-ASCII, so a whole word counts: "год" adds
// four pairs, start-г, г-о, о-д and д-end. The letter ё is not folded onto е and needs its own
// words (счёт, шёл, щётка). The hard sign stands in five words, always before я, е or ё (подъезд,
// объём), so a consonant after it scores low; that tells Russian from Bulgarian, where ъ is a
// vowel.
const char kRussian[] =
    "Годовой отчёт компании, бюджет, счёт-фактура, квитанция, договор аренды, заявление, "
    "резюме, справка, налоговая декларация, выписка со счёта, страховка. Фотографии с "
    "отпуска, день рождения, свадьба, Новый год, Рождество, поездка на дачу, Москва, "
    "Санкт-Петербург, Новосибирск, Екатеринбург, Казань, Нижний Новгород, Челябинск, Самара, "
    "Омск, Ростов-на-Дону, Уфа, Красноярск, Воронеж, Пермь, Волгоград, Краснодар, Саратов, "
    "Тюмень, Тольятти, Ижевск, Барнаул, Ульяновск, Иркутск, Хабаровск, Ярославль, "
    "Владивосток. Презентация, совещание, протокол, заметки, упражнения, задачи, решения, "
    "экзамен, лекция, курсовая работа, дипломная работа, школа, ученик, учитель, русский "
    "язык, книга, музыка, песни, группа, альбом, документы, новая папка, рабочий стол, "
    "загрузки, изображения, видео, сканы, черновик, итоговый вариант, копия, инструкция, "
    "руководство пользователя, таблица, список, приказ, служебная записка, смета, накладная, "
    "акт выполненных работ, счёт на оплату, платёжное поручение, письмо, приложение. Я, ты, "
    "он, она, мы, вы, они, быть, иметь, мочь, хотеть, идти, есть, пить, знать, понимать, "
    "говорить, писать, читать, что, уже, ещё, тоже, поэтому, где, когда, почему, очень, "
    "хорошо, плохо, спасибо, пожалуйста, привет, здравствуйте, месяц, неделя, понедельник, "
    "вторник, среда, четверг, пятница, суббота, воскресенье, январь, февраль, март, апрель, "
    "май, июнь, июль, август, сентябрь, октябрь, ноябрь, декабрь, Александр, Сергей, Дмитрий, "
    "Андрей, Алексей, Михаил, Иван, Николай, Елена, Ольга, Наталья, Татьяна, Ирина, Светлана, "
    "Юлия, Анастасия, Иванов, Смирнов, Кузнецов, Попов, Васильев, Петров, Соколов, Михайлов, "
    "Фёдоров, Морозов, Волков, Алексеев, Лебедев, Семёнов, Егоров, Павлов, Козлов, Степанов, "
    "Николаев, Орлов, Андреев, Макаров, Никитин, Захаров, объявление, подъезд, съёмка, объём, "
    "въезд, семья, статья, жильё, счастье, здоровье, отношения, информация, организация, "
    "программа, система, разработка, проект, анализ, данные, результаты, исследование, "
    "обучение, развитие, управление, производство, государственный, общество, история, "
    "литература, математика, физика, химия, биология, география, экономика, шёл, жёлтый, "
    "щётка, чай, чашка, щука, цветы, цифры, эхо, этаж, эскиз, юбилей, юрист, хозяйство, "
    "шахматы, мышь, сыр, пыль.";

// The apostrophe is part of Ukrainian spelling and counts as a letter, so "п'ятниця", "сім'я" and
// "об'єкт" are single words. It occurs eight times, seven of them before я, which gives я after it
// a probability above 7 / 14 and a score of about 3.8 or more. Straight and curly apostrophes fold
// to one character, so names may use either. Three words are there for ґ alone (Ґалаґан, ґудзик,
// ґанок). The Russian letters ы, э, ъ and ё do not occur here and are therefore foreign to this
// model.
const char kUkrainian[] =
    "Річний звіт підприємства, бюджет, рахунок-фактура, квитанція, договір оренди, заява, "
    "резюме, довідка, податкова декларація, виписка з рахунку, страхування. Фотографії з "
    "відпустки, день народження, весілля, Новий рік, Різдво, поїздка на дачу, Київ, Харків, "
    "Одеса, Дніпро, Донецьк, Запоріжжя, Львів, Кривий Ріг, Миколаїв, Маріуполь, Вінниця, "
    "Херсон, Полтава, Чернігів, Черкаси, Житомир, Суми, Хмельницький, Чернівці, Рівне, "
    "Івано-Франківськ, Тернопіль, Луцьк, Ужгород, Кропивницький. Презентація, нарада, "
    "протокол, нотатки, вправи, завдання, розв'язки, іспит, лекція, курсова робота, дипломна "
    "робота, школа, учень, вчитель, українська мова, книжка, музика, пісні, гурт, документи, "
    "нова папка, робочий стіл, завантаження, зображення, відео, чернетка, остаточний варіант, "
    "копія, інструкція, посібник користувача, таблиця, перелік, наказ, службова записка, "
    "кошторис, накладна, акт виконаних робіт. Я, ти, він, вона, ми, ви, вони, бути, мати, "
    "могти, хотіти, йти, їсти, пити, знати, розуміти, говорити, писати, читати, що, вже, ще, "
    "також, тому, де, коли, чому, дуже, добре, погано, дякую, будь ласка, привіт, добрий "
    "день, місяць, тиждень, понеділок, вівторок, середа, четвер, п'ятниця, субота, неділя, "
    "січень, лютий, березень, квітень, травень, червень, липень, серпень, вересень, жовтень, "
    "листопад, грудень, Олександр, Сергій, Дмитро, Андрій, Олексій, Михайло, Іван, Микола, "
    "Олена, Ольга, Наталія, Тетяна, Ірина, Світлана, Юлія, Шевченко, Бондаренко, Коваленко, "
    "Ткаченко, Кравченко, Олійник, Шевчук, Поліщук, Бойко, Мельник, Ґалаґан, ґудзик, ґанок, "
    "її, їжак, єдність, Європа, моє, твоє, своє, сім'я, пам'ять, м'ясо, об'єкт, ім'я, "
    "інформація, організація, програма, система, розробка, проєкт, аналіз, дані, результати, "
    "дослідження, навчання, розвиток, управління, виробництво, державний, суспільство, "
    "історія, література, математика, фізика, хімія, біологія, географія, економіка, щастя, "
    "здоров'я, щоденник, Вітаємо з Днем незалежності.";

// In Bulgarian ъ is an ordinary vowel, and the text shows it between consonants again and again
// (път, кръв, вълк, сърце) and once at the start of a word (ъгъл). The letters ы, э and ё do not
// occur. A Russian word such as "мы" is therefore charged twice under this model: the pair м-ы
// costs -5, and the pair from ы to the word end gets the plain likelihood of an end, lowered by 2.
// Adding a Russian name with ы to this text would give that letter a slot and weaken the
// distinction.
const char kBulgarian[] =
    "Годишен отчет на дружеството, бюджет, фактура, касова бележка, договор за наем, молба, "
    "автобиография, удостоверение, данъчна декларация, извлечение от сметка, застраховка. "
    "Снимки от почивката, рожден ден, сватба, Коледа, Великден, екскурзия в планината, София, "
    "Пловдив, Варна, Бургас, Русе, Стара Загора, Плевен, Сливен, Добрич, Шумен, Перник, "
    "Хасково, Ямбол, Пазарджик, Благоевград, Велико Търново, Враца, Габрово, Видин, Казанлък, "
    "Кюстендил, Кърджали, Монтана, Търговище, Ловеч, Силистра, Разград, Смолян, Самоков. "
    "Презентация, среща, протокол, бележки, упражнения, задачи, решения, изпит, лекция, "
    "дипломна работа, училище, ученик, учител, български език, книга, музика, песни, група, "
    "документи, нова папка, снимка, видео, чернова, окончателен вариант, копие, инструкция, "
    "ръководство, таблица, списък, заповед. Аз, ти, той, тя, ние, вие, те, съм, имам, мога, "
    "искам, отивам, ям, пия, зная, разбирам, говоря, пиша, чета, че, вече, още, също, затова, "
    "къде, кога, защо, много, добре, лошо, благодаря, моля, здравей, добър ден, месец, "
    "седмица, понеделник, вторник, сряда, четвъртък, петък, събота, неделя, януари, февруари, "
    "септември, октомври, ноември, декември, Георги, Иван, Димитър, Петър, Николай, Христо, "
    "Стефан, Йордан, Мария, Елена, Йорданка, Цветелина, Живка, Радка, Пенка, Вълчев, Стоянов, "
    "Тодоров, Ангелов, Атанасов, Гълъбов, Цанков, Ботев, Левски, Вазов, Яворов, хубав, ъгъл, "
    "път, сърце, държава, кръв, вълк, мъж, тъжен, дъжд, сънища, къща, гъба, пъстърва.";

// The letters ј, љ, њ, ђ, ћ and џ identify Serbian, and the Russian й, щ, ъ, ь, ю and я are
// absent, so a Russian text pays the foreign score here quickly. The surnames in -ић make ћ a
// likely last letter after и. The rarest letter, џ, comes from "буџет" and "џеп"; both continue
// with е, so that pair scores above ln(2 / 8) + 4.5, about 3.1. The words must be typed in
// Cyrillic throughout: a Latin j in place of ј would become an extra letter of this model.
const char kSerbian[] =
    "Годишњи извештај, буџет, рачун, признаница, уговор о закупу, захтев, биографија, "
    "потврда, пореска пријава, извод са рачуна, осигурање. Слике са летовања, рођендан, "
    "венчање, Божић, Ускрс, излет у планине, Београд, Нови Сад, Ниш, Крагујевац, Суботица, "
    "Зрењанин, Панчево, Чачак, Нови Пазар, Краљево, Смедерево, Лесковац, Ваљево, Ужице, "
    "Врање, Шабац, Сомбор, Пожаревац, Пирот, Зајечар, Кикинда, Јагодина, Вршац, Прокупље, "
    "Лозница. Презентација, састанак, записник, белешке, вежбе, задаци, решења, испит, "
    "предавање, дипломски рад, школа, ученик, учитељ, српски језик, књига, музика, песме, "
    "група, документи, нова фасцикла, фотографије, видео, нацрт, коначна верзија, копија, "
    "упутство, табела, списак. Ја, ти, он, она, ми, ви, они, бити, имати, моћи, хтети, ићи, "
    "јести, пити, знати, разумети, говорити, писати, читати, што, већ, још, такође, зато, "
    "где, када, зашто, веома, добро, лоше, хвала, молим, здраво, добар дан, месец, недеља, "
    "понедељак, уторак, среда, четвртак, петак, субота, јануар, фебруар, септембар, октобар, "
    "новембар, децембар, Ђорђе, Јован, Милош, Никола, Љубица, Јелена, Марија, Душан, Драган, "
    "Жељко, Небојша, Војислав, Петровић, Јовановић, Ђорђевић, Стојановић, Станковић, "
    "Павловић, Милошевић, Марковић, Ћирић, ђак, ћерка, љубав, њива, џеп, шљива, лишће, чаша.";

// Macedonian differs from Serbian in having ѓ, ќ and ѕ where the Serbian text has ђ and ћ, so
// these letters are given whole runs of words. The letter ѕ is the Cyrillic one, not a Latin s,
// and starts each of its six words; four go on with в (ѕвезда, ѕвонче) and two with и (ѕид,
// ѕидар), so в after it scores about 3.4 or more. NFC makes ѓ and ќ single characters even if they
// were typed as a letter plus an accent. Both "ноќ" and "пеќ" show ќ as the last letter.
const char kMacedonian[] =
    "Годишен извештај на фирмата, буџет, фактура, сметка, признаница, договор за закуп, "
    "барање, биографија, потврда, даночна пријава, извод од сметка, осигурување. Слики од "
    "летувањето, роденден, свадба, Божиќ, Велигден, излет на Шар Планина, Скопје, Битола, "
    "Куманово, Прилеп, Тетово, Велес, Штип, Кочани, Гостивар, Кавадарци, Струга, Струмица, "
    "Кичево, Гевгелија, Дебар, Крива Паланка, Неготино, Свети Николе, Делчево, Ресен, Дојран, "
    "Маврово, Галичица, Вардар, Преспа. Презентација, состанок, записник, белешки, вежби, "
    "задачи, решенија, испит, предавање, магистерска работа, семинарска работа, училиште, "
    "ученик, учител, наставник, македонски јазик, книга, музика, песна, група, документи, "
    "нова папка, фотографии, видео, нацрт, конечна верзија, копија, упатство, табела, "
    "список, понуда, нарачка, испратница, решение, одлука, соопштение. Јас, ти, тој, таа, "
    "тоа, ние, вие, тие, сум, имам, можам, сакам, одам, јадам, пијам, знам, разбирам, "
    "зборувам, пишувам, читам, дека, веќе, уште, исто така, затоа, каде, кога, зошто, "
    "многу, добро, лошо, благодарам, молам, здраво, добар ден, месец, недела, понеделник, "
    "вторник, среда, четврток, петок, сабота, јануари, февруари, март, април, мај, јуни, "
    "јули, август, септември, октомври, ноември, декември, Ѓорѓи, Ѓорѓија, Ѓурѓа, Ќирил, "
    "Ќиро, Методија, Благоја, Стојан, Трајко, Зоран, Драгица, Билјана, Невена, Ивана, Љупчо, "
    "Јованка, Ружица, Костадинка, Николовски, Трајковски, Стојановска, Ѓорѓиевски, "
    "Ќосевски, Петрушевска, Џамбаз, Џафер, Ѕвездан, ѕвезда, ѕид, ѕидар, ѕвонче, ѕверка, "
    "ќерка, ќебе, ќош, ќумбе, ќе, куќа, среќа, вечерва, синоќа, пеќ, ноќ, ноќно, моќ, "
    "помош, леќа, браќа, плаќање, трошоци, ѓубре, ѓавол, меѓу, веѓа, граѓанин, граѓани, "
    "луѓе, туѓ, грозје, вино, ракија, ајвар, тавче гравче, пастрмајлија, "
    "љубов, пријател, пријателка, сонце, езеро, планина, река, село, град, улица, "
    "општина, министерство, управа, фонд, здравствено, пензиско, царина, такса, Охридско "
    "езеро, Матка, Самоил, Гоце, Даме, Кочо Рацин, Блаже Конески, џемпер, џеб, џамија, "
    "оџак, хоџа, џуџе.";

// The letter ў is the clearest mark of Belarusian. It mostly follows a vowel (аўтар, саўна,
// траўма), so the words "ўсё", "ўвечары", "ўранку", "ўлетку" and others like them are needed to
// show it at the start of a word too, as it appears in running phrases. Without them the pair
// start-ў would rest on the letter's overall share, divided by a very long row, since each word in
// the text adds one start. The apostrophe is covered by "сям'я" and "надвор'е", and the pairs дз
// and дж by many ordinary words.
const char kBelarusian[] =
    "Гадавая справаздача прадпрыемства, бюджэт, рахунак, квітанцыя, дамова арэнды, заява, "
    "аўтабіяграфія, даведка, падатковая дэкларацыя, выпіска з рахунку, страхаванне. "
    "Фотаздымкі з адпачынку, дзень нараджэння, вяселле, Каляды, Вялікдзень, паездка на "
    "лецішча, Мінск, Гомель, Магілёў, Віцебск, Гродна, Брэст, Бабруйск, Баранавічы, "
    "Барысаў, Пінск, Орша, Мазыр, Салігорск, Наваполацк, Ліда, Маладзечна, Полацк, "
    "Жлобін, Светлагорск, Рэчыца, Слуцк, Кобрын, Слонім, Ваўкавыск, Навагрудак, Белавежская "
    "пушча, Нарач, Прыпяць, Дняпро, Нёман, Заслаўе. Прэзентацыя, нарада, пратакол, нататкі, "
    "практыкаванні, заданні, рашэнні, экзамен, лекцыя, курсавая работа, дыпломная работа, "
    "школа, вучань, настаўнік, беларуская мова, кніга, музыка, песні, гурт, дакументы, "
    "новая тэчка, працоўны стол, загрузкі, відарысы, відэа, чарнавік, канчатковы варыянт, "
    "копія, інструкцыя, табліца, спіс, загад, службовая запіска, каштарыс, накладная. Я, "
    "ты, ён, яна, яно, мы, вы, яны, быць, мець, магчы, хацець, ісці, есці, піць, ведаць, "
    "разумець, гаварыць, пісаць, чытаць, што, ужо, яшчэ, таксама, таму, дзе, калі, чаму, "
    "вельмі, добра, дрэнна, дзякуй, калі ласка, прывітанне, добры дзень, месяц, тыдзень, "
    "панядзелак, аўторак, серада, чацвер, пятніца, субота, нядзеля, студзень, люты, "
    "сакавік, красавік, травень, чэрвень, ліпень, жнівень, верасень, кастрычнік, "
    "лістапад, снежань, Аляксандр, Сяргей, Дзмітрый, Андрэй, Аляксей, Міхаіл, Іван, "
    "Мікалай, Алена, Вольга, Наталля, Таццяна, Ірына, Святлана, Юлія, Ганна, Янка Купала, "
    "Якуб Колас, Максім Багдановіч, Уладзімір Караткевіч, Васіль Быкаў, Францішак Скарына, "
    "Шклоўскі, Лукашэвіч, Кавалёў, Новік, Мельнік, Жук, Савіцкая, сям'я, дзверы, "
    "дзяўчына, хлопец, дзеці, бацькі, бабуля, дзядуля, сябар, сяброўка, здароўе, "
    "шчасце, каханне, жыццё, надвор'е, вучоба, універсітэт, інстытут, факультэт, "
    "бібліятэка, гісторыя, літаратура, матэматыка, фізіка, хімія, біялогія, геаграфія, "
    "эканоміка, інфармацыя, арганізацыя, праграма, сістэма, распрацоўка, праект, аналіз, "
    "даныя, вынікі, даследаванне, навучанне, развіццё, кіраванне, вытворчасць, "
    "дзяржаўны, грамадства, вандроўка, возера, рака, лес, поле, вёска, горад, вуліца, "
    "плошча, праспект, пошта, аўтобус, цягнік, квіток, бульба, дранікі, мачанка, "
    "верашчака, кулага, камяк, сыр, малако, хлеб, слоік, збан, ўсё, ўвечары, ўранку, "
    "ўлетку, ўзімку, ўвосень, ўвесну, паўднёвы, паўночны, заўсёды, аўтар, каўбаса, "
    "саўна, траўма, джаз, дзіда, джынсы.";

// Accents are folded away, so "ΕΚΘΕΣΗ" and "έκθεση" give the same pairs. The final ς is not merged
// with σ, but a capital Σ always lowers to σ, so words such as "ΣΗΜΕΙΩΣΕΙΣ" are what teach that σ
// can end a word. Elided forms (σ’, γι’, απ’) have the apostrophe at the end and none has it at
// the start. That separates two code pages: the byte Windows-1253 uses for Ά is ’ in ISO 8859-7,
// so a wrongly read "Άννα" starts with an apostrophe, a pair never seen here.
const char kGreek[] =
    "Ετήσια έκθεση της εταιρείας, προϋπολογισμός, τιμολόγιο, απόδειξη, συμβόλαιο μίσθωσης, "
    "αίτηση, βιογραφικό σημείωμα, βεβαίωση, φορολογική δήλωση, κίνηση λογαριασμού, ασφάλεια. "
    "Φωτογραφίες από τις διακοπές, γενέθλια, γάμος, Χριστούγεννα, Πάσχα, εκδρομή στα βουνά, "
    "Αθήνα, Θεσσαλονίκη, Πάτρα, Ηράκλειο, Λάρισα, Βόλος, Ιωάννινα, Χανιά, Καβάλα, Σέρρες, "
    "Ρόδος, Κέρκυρα, Καλαμάτα, Κοζάνη, Αλεξανδρούπολη, Ξάνθη, Κατερίνη, Τρίκαλα, Λαμία, "
    "Κομοτηνή, Χαλκίδα, Δράμα, Βέροια, Αγρίνιο, Μυτιλήνη, Σαντορίνη, Νάξος. Παρουσίαση, "
    "σύσκεψη, πρακτικά, σημειώσεις, ασκήσεις, εργασίες, λύσεις, εξετάσεις, διάλεξη, πτυχιακή "
    "εργασία, σχολείο, μαθητής, δάσκαλος, ελληνική γλώσσα, βιβλίο, μουσική, τραγούδια, "
    "συγκρότημα, έγγραφα, νέος φάκελος, επιφάνεια εργασίας, λήψεις, εικόνες, βίντεο, "
    "πρόχειρο, τελική έκδοση, αντίγραφο, οδηγίες, εγχειρίδιο χρήσης, πίνακας, λίστα, αναφορά, "
    "μελέτη, έργο, πρόταση, προσφορά. Εγώ, εσύ, αυτός, αυτή, εμείς, εσείς, αυτοί, είμαι, έχω, "
    "μπορώ, θέλω, πηγαίνω, τρώω, πίνω, ξέρω, καταλαβαίνω, μιλάω, γράφω, διαβάζω, ότι, ήδη, "
    "ακόμα, επίσης, σ' αγαπώ, γι' αυτό, απ' όλα, πού, πότε, γιατί, πολύ, καλά, ευχαριστώ, παρακαλώ, γεια σου, καλημέρα, "
    "καλησπέρα, μήνας, εβδομάδα, Δευτέρα, Τρίτη, Τετάρτη, Πέμπτη, Παρασκευή, Σάββατο, "
    "Κυριακή, Ιανουάριος, Φεβρουάριος, Μάρτιος, Απρίλιος, Μάιος, Ιούνιος, Ιούλιος, Αύγουστος, "
    "Σεπτέμβριος, Οκτώβριος, Νοέμβριος, Δεκέμβριος, Γιώργος, Κώστας, Γιάννης, Δημήτρης, "
    "Νίκος, Παναγιώτης, Βασίλης, Χρήστος, Μαρία, Ελένη, Αικατερίνη, Βασιλική, Σοφία, "
    "Αγγελική, Ευαγγελία, Παπαδόπουλος, Οικονόμου, Γεωργίου, Νικολάου, Ιωάννου, Καραγιάννης, "
    "Αθανασίου, σχέδιο, πρόγραμμα, σύστημα, ανάπτυξη, αποτελέσματα, δεδομένα, ανάλυση, "
    "ιστορία, μαθηματικά, φυσική, χημεία, βιολογία, γεωγραφία, οικονομικά, Ελλάδα, ελληνικά, "
    "θάλασσα, ήλιος, ουρανός, νερό, ψωμί, ψάρι, ξύλο, ζωή, χαρά, αγάπη, οικογένεια, παιδιά, "
    "πρωί, βράδυ, νύχτα, προϊόν, πρωτεΐνη. Τραγούδια και στίχοι: Μ’ αρέσει να σε βλέπω, Θ’ "
    "αργήσω λίγο απόψε, Σ’ ένα παλιό καφενείο, Ν’ ακούσω τη φωνή σου, Τ’ όνειρο του "
    "ναύτη, Τ’ άστρα της νύχτας, Κι όταν θα φύγεις, Απ’ το παράθυρο, Όλ’ αυτά που λέγαμε, "
    "Γι’ αυτό σ’ αγαπάω, Δε μ’ αγαπάς, Π’ ανοίγει ο δρόμος, Στ’ όνειρό μου, Να σ’ το πω, "
    "Έλα ξανά, Έρωτας, Άσπρο καράβι, Άνοιξη, Ήλιε μου, Ίσως αύριο, Όνειρο, Ώρα καλή, "
    "Ύμνος. Ονόματα και τόποι: Άννα, Άρης, Άγγελος, Άλκης, Έλενα, Ειρήνη, Ήρα, Ίρις, "
    "Όλγα, Ορέστης, Ύδρα, Ώπα, Άγιος Δημήτριος, Άγιος Στέφανος, Άνω Πόλη, Άργος, Άνδρος, "
    "Έδεσσα, Ήπειρος, Ίος, Όλυμπος, Άμφισσα, Άστρος, Άκτιο. Έγγραφα: Άδεια εργασίας, "
    "Άρθρο, Άσκηση, Έκθεση, Έντυπο, Έσοδα και έξοδα, Ένταλμα πληρωμής, Έγκριση, "
    "Ημερολόγιο, Ιατρικές εξετάσεις, Όροι χρήσης, Ύλη εξετάσεων, Ώρες λειτουργίας, "
    "ΕΓΓΡΑΦΑ, ΣΗΜΕΙΩΣΕΙΣ, ΤΙΜΟΛΟΓΙΑ, ΑΠΟΔΕΙΞΕΙΣ, ΦΩΤΟΓΡΑΦΙΕΣ, ΣΥΜΒΑΣΗ, ΠΡΟΣΦΟΡΑ, "
    "ΕΚΘΕΣΗ, ΑΙΤΗΣΗ, ΒΕΒΑΙΩΣΗ, ΥΠΕΥΘΥΝΗ ΔΗΛΩΣΗ, Πτυχιακή εργασία, Διδακτορική διατριβή, "
    "Κεφάλαιο, Εισαγωγή, Συμπεράσματα, Παράρτημα, Πίνακες, Διαγράμματα, Μισθοδοσία, "
    "Λογιστικά, Ταμείο, Αποθήκη, Παραγγελίες, Προμηθευτές, Πελάτες, Συνεργάτες, "
    "Ενοίκια, Κοινόχρηστα, Λογαριασμός ρεύματος, Λογαριασμός νερού, Τηλέφωνο, Ίντερνετ, "
    "Εφορία, Ασφαλιστικά, Σύνταξη, Γυμνάσιο, Λύκειο, Πανεπιστήμιο, Φροντιστήριο.";

// The five final forms ך, ם, ן, ף and ץ are characters of their own and are not folded onto the
// normal letters, so the model learns them as word endings. The letter ף closes six words (דף,
// יוסף, נוף, כנף, קוף, סוף), which gives the word end after it a probability above 6 / 12, about
// 3.8 or more in score. Text read in reversed order would start words with these forms, a pair the
// text lacks. Loanwords such as "צ'ק" and "ג'ינס" keep their apostrophe inside the word.
const char kHebrew[] =
    "דוח שנתי של החברה, תקציב, חשבונית מס, קבלה, חוזה שכירות, בקשה, קורות חיים, אישור, דוח מס "
    "הכנסה, דף חשבון בנק, ביטוח. תמונות מהחופשה, יום הולדת, חתונה, ראש השנה, פסח, חנוכה, "
    "סוכות, טיול בצפון, ירושלים, תל אביב, חיפה, ראשון לציון, פתח תקווה, אשדוד, נתניה, באר "
    "שבע, בני ברק, חולון, רמת גן, אשקלון, רחובות, בת ים, הרצליה, כפר סבא, חדרה, מודיעין, "
    "נצרת, לוד, רעננה, רמלה, עפולה, אילת, טבריה, צפת, קריית שמונה, דימונה. מצגת, ישיבה, "
    "פרוטוקול, סיכום פגישה, הערות, תרגילים, משימות, פתרונות, מבחן, הרצאה, עבודת גמר, בית ספר, "
    "תלמיד, מורה, עברית, ספר, מוזיקה, שירים, להקה, מסמכים, תיקייה חדשה, שולחן העבודה, הורדות, "
    "סרטונים, טיוטה, גרסה סופית, עותק, הוראות, מדריך למשתמש, טבלה, רשימה, מכתב, נספח, הצעת "
    "מחיר, הזמנה, תעודה, מסמך, סיכום, פרויקט, תוכנית עבודה. אני, אתה, את, הוא, היא, אנחנו, "
    "אתם, הם, להיות, יש, יכול, רוצה, ללכת, לאכול, לשתות, לדעת, להבין, לדבר, לכתוב, לקרוא, "
    "כבר, עוד, גם, לכן, איפה, מתי, למה, מאוד, טוב, רע, תודה, בבקשה, שלום, בוקר טוב, ערב טוב, "
    "חודש, שבוע, יום ראשון, יום שני, יום שלישי, יום רביעי, יום חמישי, יום שישי, שבת, ינואר, "
    "פברואר, מרץ, אפריל, מאי, יוני, יולי, אוגוסט, ספטמבר, אוקטובר, נובמבר, דצמבר, דוד, משה, "
    "יוסף, אברהם, יצחק, יעקב, שרה, רחל, לאה, רבקה, מיכל, נועה, תמר, אורי, איתי, יונתן, כהן, "
    "לוי, מזרחי, פרץ, ביטון, פרידמן, שפירא, אשכנזי, מלכה, ארץ ישראל, משפחה, ילדים, אבא, אמא, "
    "סבא, סבתא, בית, עבודה, כסף, זמן, שנה, ים, שמש, מים, לחם, אהבה, חיים, שמחה, מלך, עץ, דרך, "
    "ארוך, חלון, שולחן, ספרים, כתובת, טלפון, חשבון, מספר, נוף, כנף, קוף, סוף, חוץ, קיץ, "
    "עיתון, אירוע, לקוחות, תשלום, משכורת, עובדים, צ'ק, ג'ינס, צ'יפס, ז'קט.";

// The Arabic comma is punctuation and separates words like any other. A letter is one character
// whatever shape it takes in the word, so position shows only through the pairs with word
// boundaries, as with ة and ى, which stand at the end. The forms أ, إ, ؤ and ئ are not folded
// together, so each needs its own words: ؤ comes from "مسؤول", "شؤون", "مؤتمر" and "سؤال", which
// gives و after it more than 2 / 10, about 2.9 or more in score. The frequent article makes ا at
// the start and ل after it very likely.
const char kArabic[] =
    "التقرير السنوي للشركة، الميزانية، فاتورة، إيصال، عقد إيجار، طلب، السيرة الذاتية، شهادة، "
    "الإقرار الضريبي، كشف حساب بنكي، تأمين. صور الرحلة، عيد ميلاد، حفل زفاف، عيد الفطر، عيد "
    "الأضحى، رمضان، رحلة إلى الجبال، القاهرة، الإسكندرية، الرياض، جدة، مكة المكرمة، المدينة "
    "المنورة، الدمام، دبي، أبوظبي، الشارقة، الدوحة، الكويت، المنامة، مسقط، عمان، بيروت، دمشق، "
    "حلب، بغداد، البصرة، الموصل، الخرطوم، طرابلس، تونس، الجزائر، الرباط، الدار البيضاء، "
    "مراكش، فاس، صنعاء، عدن. عرض تقديمي، اجتماع، محضر اجتماع، ملاحظات، تمارين، واجبات، حلول، "
    "امتحان، محاضرة، مشروع التخرج، مدرسة، طالب، معلم، اللغة العربية، كتاب، موسيقى، أغاني، "
    "فرقة، المستندات، مجلد جديد، سطح المكتب، التنزيلات، الصور، فيديو، مسودة، النسخة النهائية، "
    "نسخة، تعليمات، دليل المستخدم، جدول، قائمة، رسالة، مرفق، عرض سعر، طلبية، وثيقة، ملخص، خطة "
    "العمل. أنا، أنت، هو، هي، نحن، أنتم، هم، كان، يكون، يستطيع، يريد، يذهب، يأكل، يشرب، يعرف، "
    "يفهم، يتكلم، يكتب، يقرأ، أن، قد، لقد، أيضا، لذلك، أين، متى، لماذا، جدا، جيد، سيئ، شكرا، "
    "من فضلك، مرحبا، السلام عليكم، صباح الخير، مساء الخير، شهر، أسبوع، يوم الأحد، الإثنين، "
    "الثلاثاء، الأربعاء، الخميس، الجمعة، السبت، يناير، فبراير، مارس، أبريل، مايو، يونيو، "
    "يوليو، أغسطس، سبتمبر، أكتوبر، نوفمبر، ديسمبر، محمد، أحمد، علي، حسن، حسين، عمر، خالد، "
    "يوسف، إبراهيم، عبدالله، فاطمة، عائشة، مريم، خديجة، زينب، سارة، نور، ليلى، العائلة، "
    "الأطفال، الأب، الأم، البيت، العمل، المال، الوقت، السنة، البحر، الشمس، الماء، الخبز، "
    "الحب، الحياة، الفرح، مسؤول، شؤون، رئيس، مؤتمر، سؤال، جزء، شيء، ضوء، ظهر، ظلام، غذاء، "
    "ذهب، ثلاثة، ثمانية، العملاء، الدفع، الرواتب، الموظفين، المبيعات، المشتريات، الحسابات، "
    "الأرشيف.";

const char kPersian[] =
    "گزارش سالانه شرکت، بودجه، فاکتور، رسید، قرارداد اجاره، درخواست، رزومه، گواهی، اظهارنامه "
    "مالیاتی، صورتحساب بانکی، بیمه. عکس‌های سفر، تولد، عروسی، نوروز، یلدا، سفر به شمال، "
    "تهران، مشهد، اصفهان، کرج، شیراز، تبریز، قم، اهواز، کرمانشاه، ارومیه، رشت، زاهدان، کرمان، "
    "همدان، یزد، اردبیل، بندرعباس، اراک، زنجان، قزوین، سنندج، گرگان، ساری، بوشهر. ارائه، "
    "جلسه، صورتجلسه، یادداشت‌ها، تمرین‌ها، تکالیف، پاسخ‌ها، امتحان، کلاس، پایان‌نامه، مدرسه، "
    "دانش‌آموز، معلم، زبان فارسی، کتاب، موسیقی، آهنگ‌ها، گروه، اسناد، پوشه جدید، دانلودها، "
    "تصاویر، ویدیو، پیش‌نویس، نسخه نهایی، کپی، راهنما، جدول، فهرست، نامه، پیوست، سفارش، مدرک، "
    "خلاصه، برنامه کاری. من، تو، او، ما، شما، آنها، بودن، داشتن، توانستن، خواستن، رفتن، "
    "خوردن، دانستن، فهمیدن، گفتن، نوشتن، خواندن، که، دیگر، هنوز، هم، چون، کجا، کی، چرا، خیلی، "
    "خوب، بد، ممنون، لطفا، سلام، صبح بخیر، ماه، هفته، شنبه، یکشنبه، دوشنبه، چهارشنبه، "
    "پنجشنبه، جمعه، فروردین، اردیبهشت، خرداد، تیر، مرداد، شهریور، مهر، آبان، آذر، دی، بهمن، "
    "اسفند، علی، رضا، مهدی، حسین، زهرا، مریم، فاطمه، نرگس، پریسا، ژاله، گلناز، پژمان، کوچک، "
    "بزرگ، خانواده، پدر، مادر، خانه، کار، پول، زمان، سال، دریا، آفتاب، آب، نان، عشق، زندگی، "
    "شادی.";

// Vowel signs and tone marks are combining characters, which count as letters here, so "น้ำ" gives
// four pairs: start to น, น to the tone mark, the mark to ำ, and ำ to the end. This teaches which
// marks may follow which consonants, and that no word begins with a mark; a wrong reading breaks
// both habits. Thai puts spaces between phrases and not between words, so a "word" here is often a
// whole phrase such as "รายงานประจำปีของบริษัท", and boundary pairs are fewer than in other texts.
// It is the one candidate for its script.
const char kThai[] =
    "รายงานประจำปีของบริษัท งบประมาณ ใบแจ้งหนี้ ใบเสร็จรับเงิน สัญญาเช่า ใบสมัครงาน "
    "ประวัติส่วนตัว หนังสือรับรอง แบบแสดงรายการภาษี รายการเดินบัญชี ประกันภัย "
    "รูปถ่ายเที่ยวทะเล วันเกิด งานแต่งงาน สงกรานต์ ปีใหม่ ลอยกระทง เที่ยวภูเขา กรุงเทพมหานคร "
    "เชียงใหม่ ภูเก็ต พัทยา ขอนแก่น นครราชสีมา หาดใหญ่ อุดรธานี เชียงราย พิษณุโลก "
    "สุราษฎร์ธานี อยุธยา กาญจนบุรี หัวหิน กระบี่ การนำเสนอ การประชุม บันทึกการประชุม "
    "บันทึกย่อ แบบฝึกหัด การบ้าน เฉลย ข้อสอบ การบรรยาย วิทยานิพนธ์ โรงเรียน นักเรียน ครู "
    "ภาษาไทย หนังสือ เพลง ดนตรี วงดนตรี เอกสาร โฟลเดอร์ใหม่ เดสก์ท็อป ดาวน์โหลด รูปภาพ วิดีโอ "
    "ฉบับร่าง ฉบับสมบูรณ์ สำเนา คู่มือการใช้งาน ตาราง รายชื่อ จดหมาย ไฟล์แนบ ใบเสนอราคา "
    "ใบสั่งซื้อ เอกสารสรุป แผนงาน ผม ฉัน คุณ เขา เรา พวกเขา เป็น มี ได้ อยาก ไป กิน ดื่ม รู้ "
    "เข้าใจ พูด เขียน อ่าน ว่า แล้ว ยัง ด้วย เพราะ ที่ไหน เมื่อไร ทำไม มาก ดี ไม่ดี ขอบคุณ "
    "กรุณา สวัสดี สวัสดีครับ สวัสดีค่ะ เดือน สัปดาห์ วันจันทร์ วันอังคาร วันพุธ วันพฤหัสบดี "
    "วันศุกร์ วันเสาร์ วันอาทิตย์ มกราคม กุมภาพันธ์ มีนาคม เมษายน พฤษภาคม มิถุนายน กรกฎาคม "
    "สิงหาคม กันยายน ตุลาคม พฤศจิกายน ธันวาคม สมชาย สมศักดิ์ สุภาพร วิไลวรรณ ประเสริฐ "
    "ครอบครัว ลูก พ่อ แม่ บ้าน งาน เงิน เวลา ปี ทะเล แม่น้ำ น้ำ ข้าว ความรัก ชีวิต ความสุข "
    "ประเทศไทย ภาพถ่าย ความทรงจำ ลูกค้า การชำระเงิน เงินเดือน พนักงาน ฝ่ายขาย";

// clang-format on

} // namespace

// Returns the table that links each text to its script, its reported name and, where given, a
// prior. Two callers rely on the same order: the models are built by walking the list from front
// to back, and letterPairScore turns the position of the winning model into an index into this
// list to find the name. The two must therefore keep matching entry for entry, which holds because
// the list is const and is filled just once. The names are string literals, so a pointer handed
// out by letterPairScore stays valid for the life of the program.
const QList<LanguageText> &languageTexts()
{
    // Built on the first call; C++ makes that initialisation run once even when several threads
    // arrive together. To add a language, write its text above and add an entry here with the
    // right script, as a model competes just within its own script. On an exact tie the earlier
    // entry wins, because the search for the maximum keeps the first one. A further language can
    // raise a script's best score but not lower it, so an extra entry also makes wrong readings in
    // that script look a little better. Icelandic alone sets a prior, which has to come last in
    // its entry.
    static const QList<LanguageText> texts = {
        {Script::Latin, "English", kEnglish},
        {Script::Latin, "French", kFrench},
        {Script::Latin, "German", kGerman},
        {Script::Latin, "Spanish", kSpanish},
        {Script::Latin, "Portuguese", kPortuguese},
        {Script::Latin, "Italian", kItalian},
        {Script::Latin, "Dutch", kDutch},
        {Script::Latin, "Danish and Norwegian", kDanishNorwegian},
        {Script::Latin, "Swedish", kSwedish},
        {Script::Latin, "Finnish", kFinnish},
        {Script::Latin, "Icelandic", kIcelandic, -2.0f},
        {Script::Latin, "Polish", kPolish},
        {Script::Latin, "Czech", kCzech},
        {Script::Latin, "Slovak", kSlovak},
        {Script::Latin, "Hungarian", kHungarian},
        {Script::Latin, "Romanian", kRomanian},
        {Script::Latin, "Croatian, Serbian and Slovene", kCroatian},
        {Script::Latin, "Turkish", kTurkish},
        {Script::Latin, "Lithuanian", kLithuanian},
        {Script::Latin, "Latvian", kLatvian},
        {Script::Latin, "Estonian", kEstonian},
        {Script::Latin, "Vietnamese", kVietnamese},
        {Script::Cyrillic, "Russian", kRussian},
        {Script::Cyrillic, "Ukrainian", kUkrainian},
        {Script::Cyrillic, "Bulgarian", kBulgarian},
        {Script::Cyrillic, "Serbian", kSerbian},
        {Script::Cyrillic, "Macedonian", kMacedonian},
        {Script::Cyrillic, "Belarusian", kBelarusian},
        {Script::Greek, "Greek", kGreek},
        {Script::Hebrew, "Hebrew", kHebrew},
        {Script::Arabic, "Arabic", kArabic},
        {Script::Arabic, "Persian", kPersian},
        {Script::Thai, "Thai", kThai},
    };
    // The caller gets a reference to the one static list, not a copy, so entries may be pointed to
    // for as long as the program runs. Positions count over all scripts together: Russian is at 22
    // and Thai at 32, and Persian is at 31 although it is the second candidate for the Arabic
    // script. That is why letterPairScore measures the winner's distance from the start of all
    // models instead of using its place among the candidates.
    return texts;
}

} // namespace ORNameEncodingModels
