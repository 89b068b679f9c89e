/*
 * Supplies the specialty combo box's prompt and its fixed list of predefined names.
 */
#include "catalogues/EspecialidadesPredefinidas.h"

namespace especialidades {

QString indicacion()
{
    // The prompt is shown in the box but is not one of the names in predefinidas().
    return QStringLiteral("Escriba o seleccione especialidad...");
}

const QStringList &predefinidas()
{
    // A function-local static: built once on the first call and then handed out by reference, so
    // every caller shares the same list and the reference stays valid for the rest of the program.
    static const QStringList nombres{
        "Alergología",
        "Análisis Clínicos   ",
        "Anatomía Patológica ",
        "Anestesia / Reanimación ",
        "Angiología y Cirugía Vascular   ",
        "Aparato Digestivo ",
        "Bioquímica Clínica",
        "Cardiología",
        "Cirugía cardiovascular",
        "Cirugía general y aparato digestivo",
        "Cirugía oral y máxilofacial",
        "Cirugía pediátrica",
        "Cirugía plástica y reparadora",
        "Cirugía torácica",
        "Dermatología / Venereología",
        "Endocrinología y nutrición",
        "Estomatología",
        "Farmacología clínica",
        "Geriatría",
        "Ginecología / Obstetricia",
        "Hematología y hemoterapia",
        "Hidrología",
        "Inmunulogía",
        "Medicina del trabajo",
        "Medicina Educación Física y Deporte",
        "Medicina Espacial",
        "Medicina Familiar y Comunitaria",
        "Medicina Intensiva",
        "Medicina Interna",
        "Medicina Legal y Forense",
        "Medicina Nuclear",
        "Medicina Preventiva y Salud Pública",
        "Microbiología / Parasitología",
        "Nefrología",
        "Neumología",
        "Neurocirugía",
        "Neurofisiología clínica",
        "Neurología",
        "Oftalmología",
        "Oncología médica",
        "Oncología radioterápica",
        "Otorrinolaringología",
        "Pediatría",
        "Psiquiatría",
        "Radiodiagnóstico",
        "Rehabilitación",
        "Reumatología",
        "Traumatología / Ortopedia",
        "Urología",
        "Otras",
    };
    return nombres;
}

} // namespace especialidades
